#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""sorvane-cli copy against wl-copy in a Wayland session, whole processes.

Usage: tests/support/with_compositor.sh sway|weston bench/wayland_copy_bench.py CLI [RUNS]
copy and wl-copy take turns (50 runs each by default), each taking the clipboard from the other,
timed from spawn to exit: copy exits once another client could paste the key (it has pasted it
back), wl-copy once it has set the selection. After each run wl-paste checks (untimed) that the
text is there. Prints the median, fastest and slowest run in milliseconds.
"""
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cli_bench import one_run, summary  # noqa: E402

KEY = b"Kx7!pQ2vLz9#eR4t"


def pasted():
    return subprocess.run(["wl-paste", "--no-newline"], capture_output=True, timeout=10).stdout


def main():
    cli = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 50
    folder = tempfile.mkdtemp(prefix="sorvane-wayland-bench-")
    try:
        program = os.path.join(folder, "bin")
        os.mkdir(program)
        for name in ("sorvane-cli", "sorvane-cli-wayland-clipboard"):
            shutil.copy2(os.path.join(os.path.dirname(cli), name), program)
        key_file = os.path.join(folder, "a.key")
        with open(key_file, "wb") as f:
            f.write(KEY + b"\r\n")
        environment = dict(os.environ)
        environment.pop("DISPLAY", None)
        environment.pop("QT_QPA_PLATFORM", None)
        copy = [os.path.join(program, "sorvane-cli"), "copy", key_file, "--no-master"]
        wl_copy = [shutil.which("wl-copy")]
        times = {"sorvane-cli copy": [], "wl-copy": []}
        for _ in range(runs):
            for name, argv in (("sorvane-cli copy", copy), ("wl-copy", wl_copy)):
                times[name].append(one_run(argv, folder, environment, None if name != "wl-copy" else KEY))
                if pasted() != KEY:
                    raise SystemExit(f"{name}: the key does not paste")
        for name, values in times.items():
            row = summary(values)
            print(f"{name}: median {row['median']:.2f} ms, fastest {row['fastest']:.2f}, slowest {row['slowest']:.2f}")
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
