#!/usr/bin/env python3
"""The real program's command line: --version, --help and a wrong option are answered without a
display, and --data-folder keeps every store in the folder given instead of the XDG one."""
import os
import re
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
    for arguments in (["--no-such-option"], ["-platform", "xcb", "--bogus"], ["--data-folder"]):
        wrong = subprocess.run([program] + arguments, env=env, capture_output=True, text=True, timeout=30)
        assert wrong.returncode == 2 and arguments[-1].lstrip("-") in wrong.stderr, wrong
    # The manual page describes every option the help names.
    manual_page = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "data", "gallowsby.6")
    with open(manual_page, encoding="utf-8") as handle:
        manual = handle.read().replace("\\-", "-")
    options = re.findall(r"--[a-z-]+", shown.stdout)
    assert "--import-files" in options, shown.stdout
    for option in options:
        assert option in manual, option + " is not in the manual page"
    unknown = subprocess.run([program, "--bogus"], env=env, capture_output=True, text=True, timeout=30)
    assert "Unknown option" in unknown.stderr, unknown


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
