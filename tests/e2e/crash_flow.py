#!/usr/bin/env python3
"""The stores agree with each other however the program ends, on the real program: killed with
SIGKILL right after a new player's first word, his roster entry is on disk with his games and
statistics; ended with SIGTERM in the middle of a word, the word is recorded as quit and counted as
cancelled, as the game window's close box does."""
import os
import re
import signal
import sys

import atspi
from xsession import Session, read, unscramble

FRESH_BOARD = re.compile(r"^_( (_|space))*\. 0 of 10 wrong guesses\.$")
STATS_FIELDS = 22
GAMES_CANCELLED = 3  # Player, HostNumber, GamesCompleted, GamesCancelled, ...


def stores(folder):
    """The roster, statistics and games files as lists of records (lists of fields)."""
    def records(text, fields):
        values = text.rstrip(b"\r\n").split(b";")
        return [values[i:i + fields] for i in range(0, len(values) - fields + 1, fields)]

    def content(name):
        path = os.path.join(folder, name)
        return read(path) if os.path.exists(path) else b""

    players = records(unscramble(content("player1.ini")), 5)
    stats = records(unscramble(content("stats1.ini")), STATS_FIELDS)
    games = records(content("game.ini"), 4)
    return players, stats, games


def killed_after_a_new_players_first_word(session):
    app, game = atspi.new_player_game(session, "ann", "annpass1")
    atspi.wait_until(lambda: FRESH_BOARD.match(game.description), "a fresh board", 10, session)
    session.type("etaoinshrdlucmfwypvbgkqjxz")  # won, or lost at the tenth wrong guess
    atspi.wait_until(lambda: game.description.endswith(("You won.", "You lost.")), "the end of the word", 10,
                     session)
    game_file = os.path.join(session.folder, "game.ini")
    atspi.wait_until(lambda: os.path.exists(game_file) and b";ann;" in read(game_file),
                     "the finished word on disk", 5, session)
    session.game.kill()  # SIGKILL: no handler runs, nothing more is written
    session.game.wait()
    players, stats, games = stores(session.folder)
    assert [p[0] for p in players] == [b"ann"], "the new player is on disk with his game: %r" % players
    assert [s[0] for s in stats] == [b"ann"], stats
    assert [(g[2], g[3]) for g in games] in ([(b"ann", b"W")], [(b"ann", b"L")]), games


def sigterm_during_a_word_records_the_quit(session):
    app, game = atspi.new_player_game(session, "ann", "annpass1")
    atspi.wait_until(lambda: FRESH_BOARD.match(game.description), "a fresh board", 10, session)
    session.type("e")
    atspi.wait_until(lambda: not FRESH_BOARD.match(game.description), "the guess taken", 10, session)
    session.game.send_signal(signal.SIGTERM)
    code = session.wait_exit(30)
    assert code == 0, "exit code %d" % code
    players, stats, games = stores(session.folder)
    assert [p[0] for p in players] == [b"ann"], players
    assert len(games) == 1 and games[0][2:] == [b"ann", b"quit"], "the quit record: %r" % games
    assert len(stats) == 1 and stats[0][GAMES_CANCELLED] == b"1", "GamesCancelled: %r" % stats
    assert stats[0][2] == b"0", "no completed game: %r" % stats


def main():
    program = sys.argv[1]
    results = []
    for name, body in [("SIGKILL after a new player's first word", killed_after_a_new_players_first_word),
                       ("SIGTERM during a word", sigterm_during_a_word_records_the_quit)]:
        session = None
        try:
            session = Session(program)
            body(session)
            results.append((name, None))
        except AssertionError as failure:
            results.append((name, str(failure)))
        finally:
            if session is not None:
                session.close()
    failed = [(name, why) for name, why in results if why]
    for name, why in failed:
        print("FAIL: %s: %s" % (name, why))
    print("%d passed, %d failed" % (len(results) - len(failed), len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
