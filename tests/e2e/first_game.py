#!/usr/bin/env python3
"""The first minutes of a fresh install: the program (argv[1]) starts with the starter words, a new
player logs in and the first word opens with its sound, then the program closes and the starter
list has become the user's word file. With a window class as argv[2], the main window must carry
it (the desktop file's StartupWMClass)."""
import os
import sys
import time

from play_flow import CREATE_PLAYER, GAME, MAIN, PASSWORD_BOX, PLAYER_BOX, PLAY_A_GAME
from xsession import read, run


def first_game(session):
    main_window = session.wait_for(MAIN, 30)
    if len(sys.argv) > 2:
        wm_class = main_window.get_wm_class()
        assert wm_class and wm_class[1] == sys.argv[2], "window class %r" % (wm_class,)
    session.click(main_window, *CREATE_PLAYER)
    session.wait_for(" Add A Player", 10)
    session.type("ann")
    session.key("Tab")
    session.type("annpass1")
    session.key("Tab")
    session.type("annpass1")
    session.key("Return")
    session.answer("New Player Added, GO PLAY!")
    session.wait_gone(" Add A Player")
    session.click(main_window, *PLAYER_BOX)
    session.key("Down")
    session.key("Return")
    session.click(main_window, *PASSWORD_BOX)
    session.type("annpass1")
    session.click(main_window, *PLAY_A_GAME)
    game = session.wait_for(GAME, 10)
    time.sleep(2.5)  # the start sound plays
    session.close_window(game)
    main_window = session.wait_for(MAIN, 10)
    session.close_window(main_window)
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code
    words = read(os.path.join(session.folder, "words", "words.txt"))
    assert words.count(b";") >= 599, "the starter list becomes the user's word file"


if __name__ == "__main__":
    sys.exit(run(first_game))
