#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window in a weston session, as a user there would meet it.

Usage: wayland_window_test.py PROGRAM   (under an X server and dbus-run-session; needs weston,
wl-clipboard, xdotool and python3-pyatspi)
weston runs on its X11 backend, so that its seat has the X server's keyboard and pointer. The program
runs from a temporary copy, opened on a folder with one key file, with nothing telling it which Qt
platform to use. Checks: it starts on Wayland; its copy command puts the key where wl-paste reads
it, marked secret; weston's maximise and fullscreen shortcuts leave it alive; SIGTERM closes it as
its close button does, with its settings saved.
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

TIMEOUT = 30.0


def fail(message):
    raise SystemExit(f"wayland_window_test: {message}")


def pump(milliseconds):
    GLib.timeout_add(milliseconds, pyatspi.Registry.stop)
    pyatspi.Registry.start()


def wait_for(condition, what):
    deadline = time.monotonic() + TIMEOUT
    while not condition():
        if time.monotonic() > deadline:
            fail(f"waited in vain for {what}")
        pump(200)


def nodes(node):
    yield node
    for i in range(node.childCount):
        yield from nodes(node.getChildAtIndex(i))


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "sorvane" and app.childCount:
            return app
    return None


def wl_paste(*arguments):
    result = subprocess.run(["wl-paste", "--no-newline", *arguments], capture_output=True, timeout=10)
    return result.stdout.decode() if result.returncode == 0 else None


def main():
    program = sys.argv[1]
    folder = tempfile.mkdtemp()
    runtime = tempfile.mkdtemp()
    os.chmod(runtime, 0o700)
    compositor = process = None
    try:
        for name in ("sorvane", "pass.ttf", "tahoma.ttf"):
            source = os.path.join(os.path.dirname(program), name)
            if os.path.exists(source):
                shutil.copy2(source, folder)
        keys = os.path.join(folder, "keys")
        os.mkdir(keys)
        with open(os.path.join(keys, "a.key"), "wb") as key_file:
            key_file.write("Ключ 1\r\n".encode("cp1251"))
        environment = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        compositor = subprocess.Popen(["weston", "--backend=x11-backend.so", "--socket=wayland-1", "--idle-time=0",
                                       "--width=800", "--height=600"], env=environment,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + TIMEOUT
        while not os.path.exists(os.path.join(runtime, "wayland-1")):
            if time.monotonic() > deadline or compositor.poll() is not None:
                fail("weston did not start")
            time.sleep(0.05)
        time.sleep(1)
        os.environ.update(XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY="wayland-1")
        window_environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", HOME=folder)
        window_environment.pop("DISPLAY", None)  # a Wayland session without XWayland
        window_environment.pop("QT_QPA_PLATFORM", None)
        process = subprocess.Popen([os.path.join(folder, "sorvane")], cwd=keys, env=window_environment)
        wait_for(lambda: application() is not None or process.poll() is not None, "the window on the bus")
        if process.poll() is not None:
            fail(f"the window did not start on Wayland (exit status {process.returncode})")
        app = application()

        # The pointer over weston gives the window an input serial, which a Wayland clipboard needs.
        subprocess.run(["xdotool", "mousemove", "400", "300"], check=True)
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

        for shortcut in ("super+shift+m", "super+shift+f"):
            subprocess.run(["xdotool", "key", shortcut], check=True)
            time.sleep(1.5)
            if process.poll() is not None:
                fail(f"weston's {shortcut} ended the window (exit status {process.returncode})")

        process.terminate()
        if process.wait(timeout=TIMEOUT) != 0:
            fail(f"SIGTERM: exit status {process.returncode}")
        settings = os.path.join(folder, "sorvane.ini")
        if not os.path.exists(settings):
            fail("the settings were not saved at close")
        with open(settings, encoding="utf-8") as ini:
            if f"Dir={keys}" not in ini.read():
                fail("the saved settings do not name the open folder")
        print("wayland_window_test: starts on Wayland, copies a key marked secret, outlives maximise and "
              "fullscreen, saves at SIGTERM")
    finally:
        for running in (process, compositor):
            if running is not None and running.poll() is None:
                running.kill()
                running.wait()
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(runtime, ignore_errors=True)


if __name__ == "__main__":
    main()
