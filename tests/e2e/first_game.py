#!/usr/bin/env python3
"""The first minutes of a fresh install: the program (argv[1]) shows the main screen with the
starter words counted, a new player logs in and the first word opens with its sound, then the
program closes and the starter list has become the user's word file. With a window class as
argv[2], the main window must carry it (the desktop file's StartupWMClass). Where a private sound
server records its sink into the file named by GALLOWSBY_SINK_RECORDING (installed_game_test.sh),
the game stays open until the start sound has reached the sink. Controls are found by their
accessible names."""
import os
import re
import sys

import atspi
from recording import heard
from xsession import read, run
from titles import MAIN, GAME

FRESH_BOARD = re.compile(r"^_( (_|space))*\. 0 of 10 wrong guesses\.$")


def first_game(session):
    main_window = session.wait_for(MAIN, 30)
    if len(sys.argv) > 2:
        wm_class = main_window.get_wm_class()
        assert wm_class and wm_class[1] == sys.argv[2], "window class %r" % (wm_class,)
    app = atspi.application(session)
    main = atspi.window(session, app, MAIN)
    version = atspi.control(session, main, lambda name: name.startswith("Word Version"), "label")
    assert version.name != "Word Version 0.0.0.0.0", "no words loaded: " + version.name

    app, game = atspi.new_player_game(session, "ann", "annpass1")
    atspi.wait_until(lambda: FRESH_BOARD.match(game.description), "a fresh board", 10, session)
    recording = os.environ.get("GALLOWSBY_SINK_RECORDING")
    if recording:
        atspi.wait_until(lambda: heard(recording), "the start sound at the sink", 15, session)
    session.close_window(session.wait_for(GAME))
    atspi.window(session, app, MAIN, 10)
    session.close_window(session.wait_for(MAIN))
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code
    words = read(os.path.join(session.folder, "words", "words.txt"))
    assert words.count(b";") >= 599, "the starter list becomes the user's word file"


if __name__ == "__main__":
    sys.exit(run(first_game))
