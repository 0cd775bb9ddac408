#!/usr/bin/env python3
"""A player without a mouse, on the real program: keys alone create a player, log in, play a word
to its end, look at the statistics, and quit from the next game with Ctrl+Q. The controls are watched through AT-SPI (which
control has the focus, when a window opens), never clicked."""
import os
import sys

import atspi
from xsession import read, run, unscramble
from titles import MAIN, ADD, STATS, GAME


def named(name):
    return lambda node: node.name == name


def role(name):
    return lambda node: node.getRoleName() == name


def log_in(session, main, password):
    """The login: the first player from the drop-down, the password, Enter."""
    atspi.tab_to(session, main, role("combo box"), "the player box")
    session.key("Down")
    atspi.wait_until(lambda: atspi.find(main, "ann", "combo box"), "ann chosen", 5, session)
    session.key("Tab")
    atspi.wait_until(lambda: atspi.find(main, "Password", "password text", atspi.focused), "the password box",
                     5, session)
    session.type(password)
    session.key("Return")


def keyboard(session):
    session.focus(MAIN, 30)
    app = atspi.application(session)
    main = atspi.window(session, app, MAIN)

    # A fresh install: Tab reaches "Create A Player", Space acts on it after the option delay.
    atspi.tab_to(session, main, named("Create A Player"), "Create A Player")
    session.key("space")
    add = atspi.window(session, app, ADD, 10)
    atspi.wait_until(lambda: atspi.find(add, "New Player", where=atspi.focused), "focus in the name box", 5,
                     session)
    atspi.fill_new_player(session, "ann", "annpass1")  # Enter on OK, the default button
    atspi.wait_gone(session, app, ADD)
    session.focus(MAIN)

    log_in(session, main, "annpass1")
    atspi.wait_gone(session, app, MAIN, 10)
    game = atspi.window(session, app, GAME, 10)
    session.focus(GAME)

    # Every letter once: the word is won, or lost at the tenth wrong guess, whatever it is.
    session.type("etaoinshrdlucmfwypvbgkqjxz")
    atspi.wait_until(lambda: game.description.endswith(("You won.", "You lost.")), "the end of the word", 10,
                     session)
    session.key("w", control=True)
    main = atspi.window(session, app, MAIN, 10)
    session.focus(MAIN)

    # The statistics: the word just played is listed as won or lost.
    atspi.tab_to(session, main, named("Look at Player Stats"), "Look at Player Stats")
    session.key("Return")
    stats = atspi.window(session, app, STATS, 10)
    atspi.wait_until(lambda: atspi.find(stats, "<Select Player>", "combo box", atspi.focused),
                     "focus in the player box", 5, session)
    session.key("Down")
    won = atspi.control(session, stats, "Words Won (Saves)")
    lost = atspi.control(session, stats, "Words Lost (Losses)")
    atspi.wait_until(lambda: len(atspi.find_all(won, "list item")) + len(atspi.find_all(lost, "list item")) == 1,
                     "the played word in the lists", 10, session)
    session.key("Escape")
    atspi.wait_gone(session, app, STATS)

    # Ctrl+Q ends the program from the game window too: the word in play is saved as quit.
    session.focus(MAIN)
    log_in(session, main, "annpass1")
    atspi.wait_gone(session, app, MAIN, 10)
    atspi.window(session, app, GAME, 10)
    session.focus(GAME)
    session.key("q", control=True)
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code

    players = unscramble(read(os.path.join(session.folder, "player1.ini")))
    assert players.startswith(b"ann;"), players
    games = read(os.path.join(session.folder, "game.ini")).split(b";")
    assert len(games) == 8 and games[2] == b"ann" and games[3] in (b"W", b"L"), games
    assert games[6] == b"ann" and games[7] == b"quit\r\n", games


if __name__ == "__main__":
    sys.exit(run(keyboard))
