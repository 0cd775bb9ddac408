#!/usr/bin/env python3
"""Starts the real program in a real X server, waits for the main window, closes it the way a
window manager does (WM_DELETE_WINDOW) and checks the four store files it wrote."""
import os
import sys

from xsession import read, run
from titles import MAIN


def start_and_close(session):
    session.close_window(session.wait_for(MAIN, 30))
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code
    for name in ["player1.ini", "stats1.ini", "game.ini", os.path.join("words", "words.txt")]:
        path = os.path.join(session.folder, name)
        assert os.path.isfile(path), name + " was not written"
        assert read(path).endswith(b"\r\n"), name + " does not end with CR LF"
    assert read(os.path.join(session.folder, "game.ini")) == b"\r\n", "a fresh install holds no games"
    words = read(os.path.join(session.folder, "words", "words.txt"))
    assert words.count(b";") >= 599, "the starter list becomes the user's word file"


if __name__ == "__main__":
    sys.exit(run(start_and_close))
