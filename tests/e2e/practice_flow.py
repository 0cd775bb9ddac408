#!/usr/bin/env python3
"""A category to practise, on the real program: in the game window the drop-down offers "Any
category" first; the player chooses SPORTS from the keyboard, finishes the word in play with letters
typed on the drop-down, and Enter starts the next word, which is one of the SPORTS words. The choice
is still there in the player's next game. Controls are found by their accessible names."""
import os
import sys

import atspi
from xsession import read, run
from titles import MAIN, GAME

# Enough SPORTS words that two are left whichever word the first game draws: a category played
# through would ask whether to play any category instead.
WORDS = {"words/words.txt": b"dog;THING\r\ncat;THING\r\nowl;THING\r\nyak;THING\r\ngolf;SPORTS\r\njudo;SPORTS\r\n"
                            b"polo;SPORTS\r\nsumo;SPORTS\r\n"}
SPORTS = (b"golf", b"judo", b"polo", b"sumo")


def combo(node):
    return node.getRoleName() == "combo box"


def practice(session):
    app, game = atspi.new_player_game(session, "ann", "annpass1")
    session.focus(GAME)
    atspi.control(session, game, "Any category", "combo box")
    atspi.tab_to(session, game, combo, "the category drop-down")
    session.key("End")
    atspi.control(session, game, "SPORTS", "combo box", seconds=30)

    # Letters typed on the drop-down are guesses: every letter once ends the word in play.
    session.type("etaoinshrdlucmfwypvbgkqjxz")
    atspi.wait_until(lambda: game.description.endswith(("You won.", "You lost.")), "the end of the word", 30,
                     session)
    session.key("Return")
    atspi.control(session, game, "CATEGORY: SPORTS", "label", seconds=30)
    atspi.wait_until(lambda: game.description.startswith("_ _ _ _."), "a fresh board of four letters", 30,
                     session)
    session.key("w", control=True)

    main = atspi.window(session, app, MAIN, 30)
    game = atspi.log_in(session, app, main, "ann", "annpass1")
    atspi.control(session, game, "SPORTS", "combo box", seconds=30)
    session.focus(GAME)
    session.key("q", control=True)
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code

    # One line of fields, four to a game: the word in play, then two SPORTS words quit.
    fields = read(os.path.join(session.folder, "game.ini")).rstrip(b"\r\n").split(b";")
    words = fields[1::4]
    assert len(words) == 3 and words[1] in SPORTS and words[2] in SPORTS, words


if __name__ == "__main__":
    sys.exit(run(practice, files=WORDS))
