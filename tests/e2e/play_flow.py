#!/usr/bin/env python3
"""As a new user would, on the real program: create a player, log in, play a word to its end from
the keyboard, press Enter for the next, leave it, close the program, and find the player, both
games and the statistics in the stores. Controls are found by their accessible names."""
import os
import re
import sys

import atspi
from atspi import GAME, MAIN
from xsession import read, run, unscramble

# The game window's description for screen readers: the board's pattern, then the figure's count.
FRESH_BOARD = re.compile(r"^_( (_|space))*\. 0 of 10 wrong guesses\.$")


def play(session):
    app, game = atspi.new_player_game(session, "ann", "annpass1")
    atspi.wait_until(lambda: FRESH_BOARD.match(game.description), "a fresh board", 10, session)
    # Every letter once: the word is won, or lost at the tenth wrong guess, whatever it is.
    session.type("etaoinshrdlucmfwypvbgkqjxz")
    atspi.wait_until(lambda: game.description.endswith(("You won.", "You lost.")), "the end of the word", 10,
                     session)
    assert "_" not in game.description, "every letter shows at the end: " + game.description
    session.key("Return")  # the next word
    atspi.wait_until(lambda: FRESH_BOARD.match(game.description), "the next word", 10, session)
    session.close_window(session.wait_for(GAME))
    main = atspi.window(session, app, MAIN, 10)
    session.close_window(session.wait_for(MAIN))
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
