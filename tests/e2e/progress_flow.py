#!/usr/bin/env python3
"""The Progress window as a screen reader reads it: from the statistics window, with the player
chosen from the keyboard, "Progress" opens the window whose table "Games by week" lists the weeks of
the player's games, Monday first, with the games won, lost and quit, cell by cell."""
import sys

import atspi
from xsession import run
from titles import MAIN, GAME, STATS

# Two weeks of games before this session: Monday 1/5/26 (one won, one lost) and Monday 3/9/26.
FILES = {"game.ini": b"1/5/26;dog;ann;W;1/7/26;cat;ann;L;3/11/26;owl;ann;W\r\n"}


def named(name):
    return lambda node: node.name == name


def table_named(app, name):
    for i in range(app.childCount):
        window = app.getChildAtIndex(i)
        if window is not None and atspi.showing(window):
            found = atspi.find(window, name, "table")
            if found is not None:
                return found
    return None


def rows_of(table):
    cells = table.queryTable()
    return [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)] for r in range(cells.nRows)]


def progress(session):
    app, _ = atspi.new_player_game(session, "ann", "annpass1")
    session.focus(GAME)
    session.key("w", control=True)  # the word in play is quit
    main = atspi.window(session, app, MAIN, 30)
    session.focus(MAIN)
    atspi.tab_to(session, main, named("Look at Player Stats"), "Look at Player Stats")
    session.key("Return")
    stats = atspi.window(session, app, STATS, 30)
    atspi.wait_until(lambda: atspi.find(stats, "<Select Player>", "combo box", atspi.focused),
                     "focus in the player box", 15, session)
    session.key("Down")
    button = atspi.control(session, stats, "Progress", "push button", atspi.sensitive, seconds=30)
    atspi.press(button)

    table = atspi.wait_until(lambda: table_named(app, "Games by week"), "the table of games by week", 30, session)
    rows = atspi.wait_until(lambda: rows_of(table) or None, "rows in the table", 15, session)
    assert ["1/5/26", "1", "1", "0"] in rows, rows
    assert ["3/9/26", "1", "0", "0"] in rows, rows
    assert sum(int(row[3]) for row in rows) == 1, "the word quit this session: %r" % rows
    session.key("q", control=True)
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code


if __name__ == "__main__":
    sys.exit(run(progress, files=FILES))
