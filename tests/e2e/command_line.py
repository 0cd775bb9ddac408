#!/usr/bin/env python3
"""The real program's command line: --version, --help and a wrong option are answered without a
display, --data-folder keeps every store in the folder given instead of the XDG one, and
--class-report writes the class as CSV that a CSV reader reads back, under the folder's lock."""
import csv
import datetime
import fcntl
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


def scrambled(plain):
    return bytes(b - 7 for b in plain.encode("latin-1")) + b"\r\n"


def stats_of(name, completed, quit_games, played, won):
    """A statistics record: the five categories' games played and won (the rest lost), no guesses."""
    lost = [p - w for p, w in zip(played, won)]
    counters = [completed, quit_games] + played + won + lost + [0, 0, 0]
    return ";".join([name, ""] + [str(c) for c in counters])


CLASS = {
    "player1.ini": scrambled(";".join(["Lee, Ann;1/2/2024;pw1;ACTIVE;Newbie",
                                       'Zo\u00eb "Z";1/2/2024;pw2;RETIRED;Newbie',
                                       "=1+1;1/2/2024;pw3;ACTIVE;Newbie"])),
    "stats1.ini": scrambled(";".join([stats_of("Lee, Ann", 3, 1, [2, 1, 0, 0, 0], [2, 0, 0, 0, 0]),
                                      stats_of('Zo\u00eb "Z"', 4, 0, [0, 0, 0, 0, 4], [0, 0, 0, 0, 1])])),
    "game.ini": "1/5/24;ox;Lee, Ann;W;3/9/24;cat;Lee, Ann;L;2/1/24;ox;Lee, Ann;W;1/7/24;ox;Lee, Ann;quit;"
                "12/31/99;ski;Zo\u00eb \"Z\";W\r\n".encode("latin-1"),
}


def class_report_is_written(program):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    folder = tempfile.mkdtemp(prefix="gallowsby-e2e-class-")
    try:
        for name, content in CLASS.items():
            with open(os.path.join(folder, name), "wb") as handle:
                handle.write(content)
        report = os.path.join(folder, "out", "class.csv")
        command = [program, "--data-folder", folder, "--class-report", report]
        done = subprocess.run(command, env=env, capture_output=True, text=True, timeout=60)
        assert done.returncode == 0, done
        assert "3 players" in done.stdout, done.stdout
        with open(report, encoding="utf-8", newline="") as handle:
            rows = list(csv.reader(handle))
        assert rows[0] == ["Player", "Status", "Games completed", "Games quit", "Wins", "Losses", "Share won (%)",
                           "Best category", "Worst category", "Last played"], rows[0]
        assert rows[1:] == [
            ["Lee, Ann", "active", "3", "1", "2", "1", "66.7", "PLACE", "THING", "2024-03-09"],
            ['Zo\u00eb "Z"', "retired", "4", "0", "1", "3", "25.0", "SPORTS", "SPORTS", "1999-12-31"],
            ["'=1+1", "active", "0", "0", "0", "0", "", "", "", ""]], rows[1:]

        # While a copy holds the folder's lock, the report is refused and no file is written.
        os.remove(report)
        held = os.open(folder, os.O_RDONLY)
        try:
            fcntl.flock(held, fcntl.LOCK_EX | fcntl.LOCK_NB)
            refused = subprocess.run(command, env=env, capture_output=True, text=True, timeout=60)
        finally:
            os.close(held)
        assert refused.returncode == 1 and folder in refused.stderr, refused
        assert not os.path.exists(report), "the report was written while the folder was locked"

        # A folder that is not there, and a file that cannot be written, fail with a message.
        missing = subprocess.run([program, "--data-folder", os.path.join(folder, "none"), "--class-report", report],
                                 env=env, capture_output=True, text=True, timeout=60)
        assert missing.returncode == 1 and "none" in missing.stderr, missing
        blocked = subprocess.run([program, "--data-folder", folder, "--class-report",
                                  os.path.join(folder, "player1.ini", "class.csv")],
                                 env=env, capture_output=True, text=True, timeout=60)
        assert blocked.returncode == 1 and "class.csv" in blocked.stderr, blocked
        # The game's own files are never written over.
        over = subprocess.run([program, "--data-folder", folder, "--class-report", os.path.join(folder, "game.ini")],
                              env=env, capture_output=True, text=True, timeout=60)
        assert over.returncode == 1 and "game.ini" in over.stderr, over
        assert read(os.path.join(folder, "game.ini")) == CLASS["game.ini"], "the game file was written over"
    finally:
        subprocess.run(["rm", "-rf", folder], check=False)


def main():
    return run_checks(sys.argv[1], (answers_without_a_display, data_folder_is_used, class_report_is_written))


if __name__ == "__main__":
    sys.exit(main())
