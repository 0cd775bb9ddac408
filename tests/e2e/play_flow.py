#!/usr/bin/env python3
"""As a new user would, on the real program: create a player, log in, play a word to its end from
the keyboard, press Enter for the next, leave it, close the program, and find the player, both
games and the statistics in the stores."""
import os
import sys
import time

from xsession import read, run, unscramble

MAIN = " Gallowsby 2003 Version"
GAME = "Gallowsby 2003 Version"

# Places on the main screen (its layout is fixed by the program).
CREATE_PLAYER = (476, 122)
PLAYER_BOX = (230, 88)
PASSWORD_BOX = (230, 120)
PLAY_A_GAME = (160, 153)


def play(session):
    main_window = session.wait_for(MAIN, 30)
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
    # Every letter once: the word is won, or lost at the tenth wrong guess, whatever it is.
    session.type("etaoinshrdlucmfwypvbgkqjxz")
    time.sleep(0.3)
    session.key("Return")  # the next word
    time.sleep(0.5)
    session.close_window(game)
    main_window = session.wait_for(MAIN, 10)
    session.close_window(main_window)
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code

    players = unscramble(read(os.path.join(session.folder, "player1.ini")))
    assert players.startswith(b"ann;"), players
    assert b"$argon2id$" in players, "the password is stored as a hash"
    assert b"annpass1" not in players, "no password in the clear"
    games = read(os.path.join(session.folder, "game.ini")).split(b";")
    assert len(games) == 8, games
    assert games[2] == b"ann" and games[3] in (b"W", b"L"), "the first word was played to its end"
    assert games[6] == b"ann" and games[7] == b"quit\r\n", "the second word was left"
    stats = unscramble(read(os.path.join(session.folder, "stats1.ini")))
    assert stats.startswith(b"ann;;1;1;"), stats


if __name__ == "__main__":
    sys.exit(run(play))
