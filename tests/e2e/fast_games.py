#!/usr/bin/env python3
"""Twenty words in a row on the real program, typed as a quick player does while a real sound
server plays (run it through sound_test.sh): letters typed while the start sound still plays, key
after key at once, and keys at random gaps of up to 300 ms, so that nearly every sound replaces
one that plays. The program must live through all of it and keep every game."""
import os
import random
import sys
import time

import atspi
from atspi import GAME, MAIN
from xsession import read, run

GAMES = 20
LETTERS = "etaoinshrdlucmfwypvbgkqjxz"


def type_word(session, game, gaps):
    for letter in LETTERS:
        session.key(letter)
        time.sleep(gaps())
        if game.description.endswith(("You won.", "You lost.")):
            return
        assert session.game.poll() is None, "the program died while a sound played"


def play(session):
    seed = random.randrange(1 << 30)
    print("seed", seed)
    rng = random.Random(seed)
    _, game = atspi.new_player_game(session, "ann", "annpass1")
    for number in range(GAMES):
        # Odd words at random gaps, even words as fast as the keys go.
        gaps = (lambda: rng.uniform(0, 0.3)) if number % 2 else (lambda: 0)
        atspi.wait_until(lambda: " 0 of 10 wrong guesses" in game.description, "word %d" % (number + 1), 10,
                         session)
        type_word(session, game, gaps)
        atspi.wait_until(lambda: game.description.endswith(("You won.", "You lost.")),
                         "the end of word %d" % (number + 1), 10, session)
        session.key("Return")  # the next word and its start sound, typed into at once
    session.close_window(session.wait_for(GAME))
    session.close_window(session.wait_for(MAIN, 10))
    code = session.wait_exit(30)
    assert code == 0, "exit code %d" % code
    fields = read(os.path.join(session.folder, "game.ini")).rstrip(b"\r\n").split(b";")
    outcomes = fields[3::4]  # date; word; player; outcome, record after record
    assert outcomes[:GAMES].count(b"W") + outcomes[:GAMES].count(b"L") == GAMES, "every word kept: %r" % fields
    assert outcomes[GAMES:] == [b"quit"], "the last word was left: %r" % fields

if __name__ == "__main__":
    sys.exit(run(play))
