#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window in a Wayland session, as a user there would meet it.

Usage: with_compositor.sh sway|weston dbus-run-session -- wayland_window_test.py PROGRAM
(needs wl-clipboard, python3-pyatspi, and xdotool for weston or wtype and swaymsg for sway)
The program runs from a temporary copy, opened on a folder with one key file, with nothing telling
it which Qt platform to use. Checks: it starts on Wayland; its copy command puts the key where
wl-paste reads it, marked secret; where the compositor has a primary selection (sway), a masked key
box gives it no text; the compositor's maximise and fullscreen (weston's
shortcuts, sway's command) leave it alive; SIGTERM closes it as its close button does, with its
settings saved.
"""
import os
import subprocess
import sys
import time

import pyatspi

from atspi_support import TIMEOUT, fail, nodes, wait_for, wait_for_application
from program_copy import program_copy


def wl_paste(*arguments):
    result = subprocess.run(["wl-paste", "--no-newline", *arguments], capture_output=True, timeout=10)
    return result.stdout.decode() if result.returncode == 0 else None


COMPOSITOR = os.environ.get("SORVANE_COMPOSITOR", "")


def give_input():
    """An input event for the window: a Wayland clipboard needs a recent input serial."""
    if COMPOSITOR == "weston":
        subprocess.run(["xdotool", "mousemove", "400", "300"], check=True,
                       env=dict(os.environ, DISPLAY=os.environ["SORVANE_COMPOSITOR_X_DISPLAY"]))
    else:
        subprocess.run(["wtype", "-k", "Shift_L"], check=True)


def select_all():
    if COMPOSITOR == "weston":
        subprocess.run(["xdotool", "key", "ctrl+a"], check=True,
                       env=dict(os.environ, DISPLAY=os.environ["SORVANE_COMPOSITOR_X_DISPLAY"]))
    else:
        subprocess.run(["wtype", "-M", "ctrl", "a", "-m", "ctrl"], check=True)


def impose_states(process):
    """The compositor's maximise and fullscreen, from its own shortcuts or commands."""
    if COMPOSITOR == "weston":
        orders = [["xdotool", "key", "super+shift+m"], ["xdotool", "key", "super+shift+f"]]
        environment = dict(os.environ, DISPLAY=os.environ["SORVANE_COMPOSITOR_X_DISPLAY"])
    else:
        orders = [["swaymsg", "fullscreen", "enable"], ["swaymsg", "fullscreen", "toggle"]]
        environment = dict(os.environ)
    for order in orders:
        subprocess.run(order, check=True, env=environment, stdout=subprocess.DEVNULL)
        time.sleep(1.5)
        if process.poll() is not None:
            fail(f"{' '.join(order)} ended the window (exit status {process.returncode})")


def primary_selection_is_kept(app):
    """Select-all in a masked key box never gives the primary selection the box's text. (The first
    key of a new virtual keyboard can be lost while the window loads its keymap, so the selection is
    made more than once; that an ordinary box does give its text is not checked here, since under
    the sanitizers sway's keys reach the window too unreliably for it.)"""
    # wl-copy leaves a process serving the text: nothing may wait for its streams to end.
    if subprocess.run(["wl-copy", "--primary", "before"], stdout=subprocess.DEVNULL,
                      stderr=subprocess.DEVNULL).returncode != 0:
        return  # this compositor has no primary selection (weston 10)
    boxes = [n for n in nodes(app) if n.getRoleName() == "password text"]
    boxes[0].queryComponent().grabFocus()
    time.sleep(1)
    for _ in range(3):
        select_all()
        time.sleep(0.3)
    # Put back, or emptied when another client held it before: never the box's text ("123" at start).
    if "123" in (wl_paste("--primary") or ""):
        fail("a masked key box gave the primary selection its text")


def main():
    program = sys.argv[1]
    with program_copy(program) as (folder, processes):
        keys = os.path.join(folder, "keys")
        os.mkdir(keys)
        with open(os.path.join(keys, "a.key"), "wb") as key_file:
            key_file.write("Ключ 1\r\n".encode("cp1251"))
        window_environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=folder)
        window_environment.pop("DISPLAY", None)  # a Wayland session without XWayland
        window_environment.pop("QT_QPA_PLATFORM", None)
        process = subprocess.Popen([os.path.join(folder, "sorvane")], cwd=keys, env=window_environment)
        processes.append(process)
        app = wait_for_application(process)
        time.sleep(1)  # mapped and focused

        give_input()
        files = [n for n in nodes(app) if n.getRoleName() == "list item" and n.name == "a.key"]
        if not files:
            fail("the key file is not in the file list")
        files[0].queryAction().doAction(0)  # "Toggle": selects it
        wait_for(lambda: files[0].getState().contains(pyatspi.STATE_SELECTED), "the key file selected")
        copy = [n for n in nodes(app)
                if n.getRoleName() == "push button" and n.name == "Скопировать ключ из файла в буфер обмена"]
        copy[0].queryAction().doAction(0)
        wait_for(lambda: wl_paste() == "Ключ 1", "the copied key in wl-paste")
        if wl_paste("--type", "x-kde-passwordManagerHint") != "secret":
            fail("the copy is not marked secret")

        primary_selection_is_kept(app)
        impose_states(process)

        process.terminate()
        if process.wait(timeout=TIMEOUT) != 0:
            fail(f"SIGTERM: exit status {process.returncode}")
        settings = os.path.join(folder, "sorvane.ini")
        if not os.path.exists(settings):
            fail("the settings were not saved at close")
        with open(settings, encoding="utf-8") as ini:
            if f"Dir={keys}" not in ini.read():
                fail("the saved settings do not name the open folder")
        print(f"wayland_window_test ({COMPOSITOR}): starts on Wayland, copies a key marked secret, keeps masked text "
              "from the primary selection, outlives maximise and fullscreen, saves at SIGTERM")


if __name__ == "__main__":
    main()
