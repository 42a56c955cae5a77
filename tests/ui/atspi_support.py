# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests that read the window through the AT-SPI bus share: waiting on the bus, walking
the tree, finding the program. A failure ends the test with a message named after its script."""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30.0


def fail(message):
    raise SystemExit(f"{os.path.splitext(os.path.basename(sys.argv[0]))[0]}: {message}")


def pump(milliseconds):
    """Lets the bus deliver for that long."""
    GLib.timeout_add(milliseconds, pyatspi.Registry.stop)
    pyatspi.Registry.start()


def wait_for(condition, what):
    """Lets the bus deliver until the condition holds."""
    deadline = time.monotonic() + TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            fail(f"waited in vain for {what}")
        pump(200)


def nodes(node):
    yield node
    for i in range(node.childCount):
        yield from nodes(node.getChildAtIndex(i))


def text_of(node):
    """The node's text, or None when it offers none."""
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def application():
    """The program on the bus, once its window is there; None before."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "sorvane" and app.childCount:
            return app
    return None


def wait_for_application(process):
    """The program on the bus; fails when it ends first."""
    wait_for(lambda: application() is not None or process.poll() is not None, "the program on the accessibility bus")
    if process.poll() is not None:
        fail(f"the program ended (exit status {process.returncode})")
    return application()
