#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window as a screen reader sees it: from outside, through the AT-SPI bus.

Usage: atspi_window_test.py PROGRAM   (under an X server and dbus-run-session; needs
python3-pyatspi, at-spi2-core and xdotool)
The program runs from a temporary copy with settings that mask the master field and hold a
remembered one. Checks: every control has a name to say, and the folder label is a button whose
press copies the folder's name; the key boxes and the master field are password fields that give no text;
typing into a masked key box announces nothing on the bus; once shown, the key box is an ordinary
text field whose text and typing are announced, as for any edit box.
"""
import os
import subprocess
import sys
import time

import pyatspi

from atspi_support import fail, nodes, pump, text_of, wait_for, wait_for_application
from program_copy import program_copy


def type_into(box, text):
    """Clicks the box (the pointer gives the keyboard focus on a bare X server) and types."""
    extents = box.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + 5), str(extents.y + extents.height // 2), "click", "1"],
                   check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "type", text], check=True)


CONTROL_ROLES = {"push button", "check box", "radio button", "combo box", "text", "password text", "list",
                 "spin button", "table", "tree table", "list box"}


def check_names(application):
    """Every control outside a combo box's or spin box's own parts has a name other than its object name."""
    def controls(node, inside_compound=False):
        role = node.getRoleName()
        if role in CONTROL_ROLES and not inside_compound:
            yield node
        compound = inside_compound or role in ("combo box", "spin button", "list", "list box", "table")
        for i in range(node.childCount):
            yield from controls(node.getChildAtIndex(i), compound)

    found = list(controls(application))
    unnamed = [f"{node.getRoleName()} {node.name!r}" for node in found
               if not node.name.strip() or node.name in ("CheckBox1", "CheckBox2", "...", "-->", "<>")]
    if unnamed:
        fail(f"controls without a name to say: {unnamed}")
    if len(found) < 30:
        fail(f"only {len(found)} controls on the bus: {[node.getRoleName() for node in found]}")


def press_folder_label(application, folder):
    """The folder label offers a press; pressing it puts the folder's name on the clipboard."""
    label = [n for n in nodes(application) if n.getRoleName() == "push button" and n.name.endswith(
        os.path.basename(folder))]
    if not label:
        fail("no folder label presented as a button")
    action = label[0].queryAction()
    if action.nActions != 1 or action.getName(0) != "Press":
        fail(f"the folder label's actions: {[action.getName(i) for i in range(action.nActions)]}")
    action.doAction(0)

    def clipboard():
        return subprocess.run(["xclip", "-o", "-selection", "clipboard"], capture_output=True, text=True).stdout

    wait_for(lambda: clipboard() == os.path.basename(folder), "the folder's name on the clipboard")


def main():
    program = sys.argv[1]
    with program_copy(program) as (folder, processes):
        settings = os.path.join(folder, "sorvane.ini")
        with open(settings, "w", encoding="utf-8") as ini:
            ini.write("[FORM1]\nHidePass1=1\nRemember=1\nPassword=abc\n")
        os.chmod(settings, 0o600)
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb", HOME=folder)
        process = subprocess.Popen([os.path.join(folder, "sorvane")], cwd=folder, env=environment)
        processes.append(process)
        application = wait_for_application(process)

        def password_fields():
            return [n for n in nodes(application) if n.getRoleName() == "password text"]

        wait_for(lambda: len(password_fields()) >= 3, "the two key boxes and the master field as password fields")
        check_names(application)
        masked = password_fields()
        if len(masked) != 3:
            fail(f"{len(masked)} password fields, not 3 (the two key boxes and the master field)")
        for box in masked:
            if text_of(box) is not None or "123" in box.name:
                fail(f"a masked box gives its text: {text_of(box)!r}, name {box.name!r}")

        announced = []
        pyatspi.Registry.registerEventListener(lambda event: announced.append(str(event.any_data)),
                                               "object:text-changed")
        type_into(masked[0], "zk")
        pump(1500)
        if announced:
            fail(f"typing into a masked box was announced: {announced}")

        shown_button = [n for n in nodes(application) if n.getRoleName() == "radio button" and n.name == "Показать пароль"]
        shown_button[0].queryAction().doAction(0)

        def shown_key_boxes():
            return [n for n in nodes(application) if n.getRoleName() == "text" and (text_of(n) or "").endswith("123")]

        wait_for(lambda: [text_of(n) for n in shown_key_boxes()] == ["zk123", "123"],
                 "the shown key boxes to give the typed text and the other key")
        type_into(shown_key_boxes()[1], "q")
        wait_for(lambda: "q" in announced, "typing into a shown box to be announced, as in any edit box")
        # Last: the press puts the folder's name into the key boxes too.
        press_folder_label(application, folder)
        print("atspi_window_test: every control is named; the folder label is a button; masked boxes are password "
              "fields without text; shown ones are edit boxes")


if __name__ == "__main__":
    main()
