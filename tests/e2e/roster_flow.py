#!/usr/bin/env python3
"""As a new user would, on the real program: create two players, fail a login, change a password,
retire a player, log in with the new password only, and find the roster saved."""
import os
import sys
import time

from xsession import read, run, unscramble

MAIN = " Gallowsby 2003 Version"
GAME = "Gallowsby 2003 Version"

# Places on the main screen (its layout is fixed by the program).
PLAYER_BOX = (230, 88)
PASSWORD_BOX = (230, 120)
PLAY_A_GAME = (160, 153)
CREATE_PLAYER = (476, 122)
RETIRE_PLAYER = (474, 156)
PASSWORD_CHANGE = (486, 189)


def create(session, main_window, name, password):
    session.click(main_window, *CREATE_PLAYER)
    session.wait_for(" Add A Player", 10)
    session.type(name)
    session.key("Tab")
    session.type(password)
    session.key("Tab")
    session.type(password)
    session.key("Return")
    session.answer("New Player Added, GO PLAY!")


def log_in(session, main_window, downs, password):
    session.click(main_window, *PLAYER_BOX)
    for _ in range(downs):
        session.key("Down")
    session.key("Return")
    session.click(main_window, *PASSWORD_BOX)
    session.key("End")
    for _ in range(12):
        session.key("BackSpace")
    session.type(password)
    session.click(main_window, *PLAY_A_GAME)


def roster(session):
    main_window = session.wait_for(MAIN, 30)
    create(session, main_window, "ann", "annpass1")
    create(session, main_window, "bob", "bobpass1")

    log_in(session, main_window, 2, "wrongpass")
    session.answer("Error!")  # "Password does not correlate with player login!"

    session.click(main_window, *PASSWORD_CHANGE)
    session.wait_for(" Change Password", 10)
    session.key("Down")  # ann
    session.key("Tab")
    session.type("annpass1")
    session.key("Tab")
    session.type("annpass2")
    session.key("Tab")
    session.type("annpass2")
    session.key("Return")
    session.answer("Password Change Complete!")

    session.click(main_window, *RETIRE_PLAYER)
    session.wait_for(" Retire A Player", 10)
    session.key("Down")
    session.key("Down")  # bob
    session.key("Tab")
    session.type("bobpass1")
    session.key("Return")
    session.answer("Delete?")  # Yes is the default
    session.answer("Player Deleted!")

    log_in(session, main_window, 1, "annpass1")
    session.answer("Error!")  # the old password no longer opens the game
    log_in(session, main_window, 1, "annpass2")
    game = session.wait_for(GAME, 10)
    time.sleep(0.3)
    session.close_window(game)
    session.close_window(session.wait_for(MAIN, 10))
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code

    fields = unscramble(read(os.path.join(session.folder, "player1.ini"))).split(b";")
    assert len(fields) == 10, fields
    assert fields[0] == b"ann" and fields[3] == b"ACTIVE", fields
    assert fields[5] == b"bob" and fields[8] == b"RETIRED", "bob is retired, not deleted"
    assert fields[2].startswith(b"$argon2id$") and fields[7].startswith(b"$argon2id$")
    assert b"pass" not in fields[2] + fields[7], "no password in the clear"


if __name__ == "__main__":
    sys.exit(run(roster))
