#!/usr/bin/env python3
"""The real program's command line: --version and --help answer without a display, a wrong option
is refused, and --data-folder keeps every store in the folder given instead of the XDG one."""
import os
import subprocess
import sys
import tempfile

from xsession import Session, read, run_checks
from titles import MAIN


def answers_without_a_display(program):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    version = subprocess.run([program, "--version"], env=env, capture_output=True, text=True, timeout=30)
    assert version.returncode == 0 and version.stdout == "Gallowsby 1.0.0\n", version
    shown = subprocess.run([program, "--help"], env=env, capture_output=True, text=True, timeout=30)
    assert shown.returncode == 0 and "--data-folder <DIR>" in shown.stdout, shown
    wrong = subprocess.run([program, "--no-such-option"], env=dict(env, QT_QPA_PLATFORM="offscreen"),
                           capture_output=True, text=True, timeout=30)
    assert wrong.returncode == 2 and "no-such-option" in wrong.stderr, wrong


def data_folder_is_used(program):
    chosen = tempfile.mkdtemp(prefix="gallowsby-e2e-folder-")
    session = None
    try:
        session = Session(program, arguments=["--data-folder", chosen])
        session.close_window(session.wait_for(MAIN, 30))
        assert session.wait_exit() == 0
        for name in ["player1.ini", "stats1.ini", "game.ini", os.path.join("words", "words.txt")]:
            assert os.path.isfile(os.path.join(chosen, name)), name + " is not in the chosen folder"
        assert read(os.path.join(chosen, "game.ini")) == b"\r\n"
        assert not os.path.exists(session.folder), "nothing in the usual data folder"
    finally:
        if session is not None:
            session.close()
        subprocess.run(["rm", "-rf", chosen], check=False)


def main():
    return run_checks(sys.argv[1], (answers_without_a_display, data_folder_is_used))


if __name__ == "__main__":
    sys.exit(main())
