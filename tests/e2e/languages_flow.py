#!/usr/bin/env python3
"""Word lists in other languages on the real program.

1. A UTF-8 word file with LF lines, as a Linux editor writes it: é typed through its keysym
   guesses é; plain e does not, until the accent switch on the game screen is on. After the close
   the word file is the program's own format: single-byte Windows-1252, one line, CR LF.
2. A French desktop's first start plays from the French starter list.
3. A French desktop sees the program in French: the main screen, a game (with buttons for the
   list's own letters), the statistics and the help, read through the accessibility tree."""
import os
import sys

import atspi
from atspi import GAME, MAIN
from catalogue import Catalogue
from xsession import Session, read, unscramble

# Two words whose letters are é, t and h only, so the outcome does not depend on the draw.
WORDS = "\u00e9t\u00e9;THING\nth\u00e9;THING\n".encode("utf-8")
E_ACUTE = "\u00c9"


def described(session, game, text, what):
    atspi.wait_until(lambda: text in game.description, what, 10, session)


def accents(session):
    app, game = atspi.new_player_game(session, "zoe", "zoepass1")
    described(session, game, "0 of 10 wrong guesses", "a fresh board")
    session.type("e")  # no plain e in either word: a wrong guess
    described(session, game, "1 of 10 wrong guesses", "e as a wrong guess")
    assert E_ACUTE not in game.description, game.description
    session.keysym("eacute")
    described(session, game, E_ACUTE, "é found")
    session.type("th")
    described(session, game, "You won.", "the first word won")

    switch = atspi.control(session, game, "Plain letters reveal accented letters", "check box")
    atspi.click(session, switch)
    atspi.wait_until(lambda: switch.getState().contains(atspi.pyatspi.STATE_CHECKED), "the switch on", 5,
                     session)
    session.key("Return")  # the other word
    described(session, game, "_", "the next word")
    session.type("e")
    described(session, game, E_ACUTE, "e revealing é")
    session.type("th")
    described(session, game, "You won.", "the second word won")
    assert "0 of 10 wrong guesses" in game.description, game.description

    session.close_window(session.wait_for(GAME))
    atspi.window(session, app, MAIN, 10)
    session.close_window(session.wait_for(MAIN))
    assert session.wait_exit() == 0

    games = read(os.path.join(session.folder, "game.ini")).rstrip(b"\r\n").split(b";")
    assert len(games) == 8, games
    assert games[3] == b"W" and games[7] == b"W", games
    assert sorted([games[1], games[5]]) == [b"th\xe9", b"\xe9t\xe9"], games
    stats = unscramble(read(os.path.join(session.folder, "stats1.ini"))).split(b";")
    assert stats[2] == b"2", stats   # games completed
    assert stats[21] == b"1", stats  # wrong guesses: the plain e of the first game only
    words = read(os.path.join(session.folder, "words", "words.txt"))
    assert words == b"\xe9t\xe9;THING;th\xe9;THING\r\n", words
    config = read(os.path.join(session.config_home, "Gallowsby", "Gallowsby.conf"))
    assert b"PlainLettersRevealAccents=true" in config, config


def french_first_start(session):
    session.close_window(session.wait_for(Catalogue("fr")("gallowsby::frmMain", MAIN), 30))
    assert session.wait_exit() == 0
    words = read(os.path.join(session.folder, "words", "words.txt"))
    assert b"Besan\xe7on;PLACE" in words, words[:200]
    assert words.count(b";") >= 599, "the French starter list becomes the user's word file"


def shown_texts(root):
    """Every name and text a showing control below root presents."""
    texts = set()
    for node in atspi.descendants(root):
        try:
            if not atspi.showing(node):
                continue
            texts.add(node.name)
            if node.getRoleName() in ("label", "text"):
                texts.add(node.queryText().getText(0, -1))
        except Exception:
            continue
    return {text for text in texts if text}


def assert_french(texts, fr, expected, english, where):
    for context, text in expected:
        wanted = fr(context, text)
        assert any(wanted in shown for shown in texts), \
            "%s: no %r (for %r) among %s" % (where, wanted, text, sorted(texts))
    left = [shown for shown in texts if any(text in shown for text in english)]
    assert not left, "%s: English left: %s" % (where, left)


def french_session(session):
    fr = Catalogue("fr")
    app, game = atspi.new_player_game(session, "zoe", "zoepass1", fr)
    atspi.wait_until(lambda: fr("gallowsby::frmGame", "CATEGORY: ") in " ".join(shown_texts(game)),
                     "a French game", 10, session)
    texts = shown_texts(game)
    assert_french(texts, fr, [("gallowsby::frmGame", "OVERALL"), ("gallowsby::frmGame", "THIS CATEGORY"),
                              ("gallowsby::frmGame", "AVERAGES"), ("gallowsby::frmGame", "Wrong letters: "),
                              ("Scores", "Saves: "), ("Scores", "Avg WordLength: ")],
                  ["OVERALL", "THIS CATEGORY", "AVERAGES", "WRONG LETTERS", "Wrong letters", "Saves: ", "Losses: ", "Avg ",
                   "CATEGORY: ", "Good Luck"], "game")
    for letter in ("\u00c9", "\u00c7", "\u0152"):  # É, Ç, Œ: letters of the French list with buttons
        atspi.control(session, game, letter, "push button", seconds=5)

    main_title = fr("gallowsby::frmMain", MAIN)
    session.close_window(session.wait_for(fr("gallowsby::frmGame", GAME)))
    main = atspi.window(session, app, main_title, 10)
    assert_french(shown_texts(main), fr, [("gallowsby::frmMain", "Look at Player Stats"),
                                          ("gallowsby::frmMain", "Retire A Player"), ("Main", "GAME MEMORY ")],
                  ["Look at Player Stats", "Create A Player", "Retire A Player", "Password Change", "Load Words",
                   "GAME MEMORY", "Word Version", "<Select Player>"], "main screen")

    atspi.click(session, atspi.control(session, main, fr("gallowsby::frmMain", "Look at Player Stats")))
    stats = atspi.window(session, app, fr("gallowsby::frmStats", "Gallowsby 2003 Version"), 10)
    atspi.wait_until(lambda: fr("Categories", "PLACE") in shown_texts(stats), "the French categories", 10,
                     session)
    assert_french(shown_texts(stats), fr, [("gallowsby::frmStats", "PLAYER"), ("gallowsby::frmStats", "AVERAGES"),
                                           ("gallowsby::frmStats", "Words Won (Saves)")],
                  ["PLAYER", "OVERALL", "AVERAGES", "Words Won", "Words Lost", "PLACE", "Saves: "], "statistics")
    session.close_window(session.wait_for(fr("gallowsby::frmStats", "Gallowsby 2003 Version")))
    main = atspi.window(session, app, main_title, 10)

    atspi.click(session, atspi.control(session, main, fr("gallowsby::frmMain", "Help"), "push button"))
    help_title = fr("gallowsby::frmCommonText", "Gallowsby Help")
    help_window = atspi.window(session, app, help_title, 10)
    atspi.wait_until(lambda: any(fr("Help", "In The Beginning") in text for text in shown_texts(help_window)),
                     "the French help text", 10, session)
    assert not any("In The Beginning" in text for text in shown_texts(help_window))
    session.close_window(session.wait_for(help_title))
    session.close_window(session.wait_for(main_title))
    assert session.wait_exit() == 0


def main():
    program = sys.argv[1]
    french = {"LANG": "fr_FR.UTF-8", "LC_ALL": None, "LC_MESSAGES": None, "LANGUAGE": None}
    checks = [(accents, {}, {os.path.join("words", "words.txt"): WORDS}), (french_first_start, french, {}),
              (french_session, french, {})]
    failed = 0
    for check, env, files in checks:
        session = None
        try:
            session = Session(program, env, files)
            check(session)
        except AssertionError as failure:
            print("FAIL:", check.__name__, failure)
            failed += 1
        finally:
            if session is not None:
                session.close()
    print("%d passed, %d failed" % (len(checks) - failed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
