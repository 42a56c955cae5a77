#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window ended by the session: SIGTERM (logout, kill), SIGHUP (a closed terminal) and SIGINT
(Ctrl+C in the terminal that started it) each close it as its close button does.

Usage: session_end_test.py PROGRAM   (under an X server; needs xdotool)
For each signal the program runs from a temporary copy standing in a folder of keys; once its
window is shown it gets the signal. Checks: it ends with status 0 and has saved its settings,
naming the open folder.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

TIMEOUT = 60


def fail(message):
    raise SystemExit(f"session_end_test: {message}")


def ends_by(program, signal_number):
    folder = tempfile.mkdtemp()
    process = None
    try:
        for name in ("sorvane", "pass.ttf", "tahoma.ttf"):
            source = os.path.join(os.path.dirname(program), name)
            if os.path.exists(source):
                shutil.copy2(source, folder)
        keys = os.path.join(folder, "keys")
        os.mkdir(keys)
        environment = dict(os.environ, QT_QPA_PLATFORM="xcb", HOME=folder)
        process = subprocess.Popen([os.path.join(folder, "sorvane")], cwd=keys, env=environment)
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid), "--name",
                        "Sorvane"], check=True, timeout=TIMEOUT, stdout=subprocess.DEVNULL)
        process.send_signal(signal_number)
        name = signal.Signals(signal_number).name
        if process.wait(timeout=TIMEOUT) != 0:
            fail(f"{name}: exit status {process.returncode}")
        settings = os.path.join(folder, "sorvane.ini")
        if not os.path.exists(settings):
            fail(f"{name}: the settings were not saved")
        with open(settings, encoding="utf-8") as ini:
            if f"Dir={keys}" not in ini.read():
                fail(f"{name}: the saved settings do not name the open folder")
    finally:
        if process is not None and process.poll() is None:
            process.kill()
            process.wait()
        shutil.rmtree(folder, ignore_errors=True)


def main():
    for signal_number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        ends_by(sys.argv[1], signal_number)
    print("session_end_test: SIGTERM, SIGHUP and SIGINT each close the window and save its settings")


if __name__ == "__main__":
    main()
