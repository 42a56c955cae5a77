# SPDX-License-Identifier: GPL-3.0-or-later
"""What the tests that start the built program share: a temporary folder holding a copy of it with
its fonts (a first run, settings of its own), and ending whatever is still running there."""
import contextlib
import os
import shutil
import tempfile


@contextlib.contextmanager
def program_copy(program):
    """Yields a fresh folder with the program and its font files; removes it, with anything the
    processes registered through the second yielded value left running, at the end."""
    folder = tempfile.mkdtemp()
    processes = []
    try:
        for name in ("sorvane", "pass.ttf", "tahoma.ttf"):
            source = os.path.join(os.path.dirname(program), name)
            if os.path.exists(source):
                shutil.copy2(source, folder)
        yield folder, processes
    finally:
        for process in processes:
            if process.poll() is None:
                process.kill()
                process.wait()
        shutil.rmtree(folder, ignore_errors=True)
