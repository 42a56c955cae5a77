#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The window ended by the session: SIGTERM (logout, kill), SIGHUP (a closed terminal) and SIGINT
(Ctrl+C in the terminal that started it) each close it as its close button does.

Usage: session_end_test.py PROGRAM   (under an X server; needs xdotool)
For each signal the program runs from a temporary copy standing in a folder of keys; once its
window is shown it gets the signal. Checks: it ends with status 0 and has saved its settings,
naming the open folder. A save that fails is said on standard error, and the program still ends
(no message box waits for a user who has gone). A signal its starter ignores (nohup) is ignored.
"""
import os
import signal
import subprocess
import sys

from program_copy import program_copy

TIMEOUT = 60


def fail(message):
    raise SystemExit(f"session_end_test: {message}")


def start(folder, processes, ignore_hangup=False):
    """The program copied into folder, standing in folder/keys, once its window is shown."""
    keys = os.path.join(folder, "keys")
    os.makedirs(keys, exist_ok=True)
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", HOME=folder)
    process = subprocess.Popen([os.path.join(folder, "sorvane")], cwd=keys, env=environment, stderr=subprocess.PIPE,
                               preexec_fn=(lambda: signal.signal(signal.SIGHUP, signal.SIG_IGN)) if ignore_hangup
                               else None)
    processes.append(process)
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid), "--name", "Sorvane"],
                   check=True, timeout=TIMEOUT, stdout=subprocess.DEVNULL)
    return process


def a_failed_save_is_said_and_the_program_still_ends(program):
    with program_copy(program) as (folder, processes):
        process = start(folder, processes)
        os.mkdir(os.path.join(folder, "sorvane.ini"))  # a folder in its place: it cannot be written
        process.terminate()
        try:
            _, errors = process.communicate(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            fail("a failed save kept the program from ending at SIGTERM")
        if process.returncode != 0 or "sorvane.ini" not in errors.decode("utf-8", "replace"):
            fail(f"a failed save: exit status {process.returncode}, standard error {errors!r}")


def an_ignored_hangup_stays_ignored(program):
    with program_copy(program) as (folder, processes):
        process = start(folder, processes, ignore_hangup=True)
        process.send_signal(signal.SIGHUP)
        try:
            process.wait(timeout=2)
            fail("SIGHUP, ignored by the program's starter, ended it")
        except subprocess.TimeoutExpired:
            pass
        process.terminate()
        if process.wait(timeout=TIMEOUT) != 0:
            fail(f"SIGTERM after an ignored SIGHUP: exit status {process.returncode}")


def ends_by(program, signal_number):
    with program_copy(program) as (folder, processes):
        process = start(folder, processes)
        keys = os.path.join(folder, "keys")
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


def main():
    for signal_number in (signal.SIGTERM, signal.SIGHUP, signal.SIGINT):
        ends_by(sys.argv[1], signal_number)
    a_failed_save_is_said_and_the_program_still_ends(sys.argv[1])
    an_ignored_hangup_stays_ignored(sys.argv[1])
    print("session_end_test: SIGTERM, SIGHUP and SIGINT each close the window and save its settings; a failed "
          "save is said on standard error; an ignored SIGHUP stays ignored")


if __name__ == "__main__":
    main()
