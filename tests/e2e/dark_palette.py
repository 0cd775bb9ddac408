#!/usr/bin/env python3
"""Under a dark desktop palette (qt6ct's "darker" colour scheme, as a user of a dark desktop would
have it), the real program shows a guessed letter readably: dark on its white cell, not white on
white. The word is played with the mouse alone, through the on-screen letter buttons."""
import os
import sys
import tempfile

import atspi
from xsession import read, run

SCHEME = "/usr/share/qt6ct/colors/darker.conf"


def luminance(rgb):
    def channel(value):
        c = value / 255.0
        return c / 12.92 if c <= 0.03928 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (channel(v) for v in rgb)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def contrast(a, b):
    la, lb = luminance(a), luminance(b)
    return (max(la, lb) + 0.05) / (min(la, lb) + 0.05)


def play(session):
    app, game = atspi.new_player_game(session, "ann", "annpass1")
    with open("/proc/%d/maps" % session.game.pid) as maps:
        assert "qt6ct" in maps.read(), "the program did not take the desktop's qt6ct palette"
    atspi.wait_until(lambda: game.description.startswith("_ _ _ _."), "the word's four cells", 10, session)
    window = session.wait_for(atspi.GAME)
    # The board lies above the wrong letters, in the upper half of the window.
    board_bottom = window.get_geometry().height // 2
    white = (255, 255, 255)

    def board():
        return session.grab(window)[:board_bottom]

    def with_white_cells():
        image = board()
        return image if sum(row.count(white) for row in image) >= 100 else None

    def ink():
        """The pixels of the letters: those that were white in the empty cells and changed."""
        after = board()
        changed = [after[y][x] for y in range(board_bottom) for x in range(len(before[y]))
                   if before[y][x] == white and after[y][x] != white]
        return changed if len(changed) >= 20 else None

    before = atspi.wait_until(with_white_cells, "empty cells drawn on the board", 10, session)
    atspi.click(session, atspi.control(session, game, "O", "push button"))
    atspi.wait_until(lambda: game.description.startswith("_ O O _."), "the O cells filled", 10, session)
    letters = atspi.wait_until(ink, "letters drawn in their cells", 10, session)
    best = max(contrast(pixel, white) for pixel in letters)
    assert best >= 4.5, "the letter is not readable on its white cell: contrast %.2f" % best

    for letter in "MN":
        atspi.click(session, atspi.control(session, game, letter, "push button"))
    atspi.wait_until(lambda: game.description.endswith("You won."), "the word won", 10, session)
    session.close_window(window)
    atspi.window(session, app, atspi.MAIN, 10)
    session.close_window(session.wait_for(atspi.MAIN))
    assert session.wait_exit() == 0
    games = read(os.path.join(session.folder, "game.ini")).split(b";")
    assert games[1:4] == [b"moon", b"ann", b"W\r\n"], "the word was won with the mouse: %r" % games


if __name__ == "__main__":
    if not os.path.exists(SCHEME):
        print("FAIL: qt6ct is not installed (scripts/install-deps.sh installs it)")
        sys.exit(1)
    with tempfile.TemporaryDirectory(prefix="gallowsby-qt6ct-") as config:
        os.makedirs(os.path.join(config, "qt6ct"))
        with open(os.path.join(config, "qt6ct", "qt6ct.conf"), "w") as conf:
            conf.write("[Appearance]\ncolor_scheme_path=%s\ncustom_palette=true\nstyle=Fusion\n" % SCHEME)
        sys.exit(run(play, env={"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": config},
                     files={"words/words.txt": b"moon;PLACE\r\n"}))
