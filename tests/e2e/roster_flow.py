#!/usr/bin/env python3
"""As a new user would, on the real program: create two players, fail a login, change a password,
retire a player, log in with the new password only, and find the roster saved. Controls are found
by their accessible names."""
import os
import sys

import atspi
from xsession import read, run, unscramble
from titles import ADD, CHANGE_PASSWORD, GAME, MAIN, RETIRE


def option(session, main, name):
    """Clicks one of the main screen's options wherever it is."""
    atspi.click(session, atspi.control(session, main, name, "push button"))


def create(session, main, name, password):
    option(session, main, "Create A Player")
    session.wait_for(ADD, 10)
    atspi.fill_new_player(session, name, password)


def log_in(session, main, downs, password):
    atspi.click(session, atspi.control(session, main, role="combo box"))
    for _ in range(downs):
        session.key("Down")
    session.key("Return")
    atspi.click(session, atspi.control(session, main, "Password", "password text"))
    session.key("End")
    for _ in range(12):
        session.key("BackSpace")
    session.type(password)
    option(session, main, "PLAY A GAME")


def roster(session):
    session.wait_for(MAIN, 30)
    app = atspi.application(session)
    main = atspi.window(session, app, MAIN)
    create(session, main, "ann", "annpass1")
    create(session, main, "bob", "bobpass1")

    log_in(session, main, 2, "wrongpass")
    session.answer("Error!")  # "Password does not correlate with player login!"

    option(session, main, "Password Change")
    session.wait_for(CHANGE_PASSWORD, 10, focused=True)
    session.key("Down")  # ann
    session.key("Tab")
    session.type("annpass1")
    session.key("Tab")
    session.type("annpass2")
    session.key("Tab")
    session.type("annpass2")
    session.key("Return")
    session.answer("Password Change Complete!")

    option(session, main, "Retire A Player")
    session.wait_for(RETIRE, 10, focused=True)
    session.key("Down")
    session.key("Down")  # bob
    session.key("Tab")
    session.type("bobpass1")
    session.key("Return")
    session.answer("Delete?")  # Yes is the default
    session.answer("Player Deleted!")

    log_in(session, main, 1, "annpass1")
    session.answer("Error!")  # the old password no longer opens the game
    log_in(session, main, 1, "annpass2")
    game = atspi.window(session, app, GAME, 10)
    atspi.wait_until(lambda: game.description.endswith("0 of 10 wrong guesses."), "the game", 10, session)
    session.close_window(session.wait_for(GAME))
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
