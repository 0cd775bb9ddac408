#!/usr/bin/env python3
"""On the real program: a word too long to show, drawn as the first game after login, opens
exactly one progress screen, in its error mode; the word leaves the list and is recorded as quit."""
import os
import sys

from Xlib import X

import atspi
from roster_flow import MAIN, create, log_in
from xsession import read, run
from titles import PROGRESS

OVERLONG = [b"abcdefghijklmnopqrstuvwxyz", b"zyxwvutsrqponmlkjihgfedcba"]


WORD_FILE = {os.path.join("words", "words.txt"): b";".join(word + b";THING" for word in OVERLONG) + b"\r\n"}


def shows_error_notice(session, window):
    """The error notice is the only red text of the progress screen."""
    geometry = window.get_geometry()
    image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF).data
    red = 0
    for i in range(0, len(image) - 3, 4):
        blue, green, r = image[i], image[i + 1], image[i + 2]
        if r >= 150 and green <= 80 and blue <= 80:
            red += 1
    return red > 20


def overlong_first_word(session):
    session.wait_for(MAIN, 30)
    main = atspi.window(session, atspi.application(session), MAIN)
    create(session, main, "ann", "annpass1")
    log_in(session, main, 1, "annpass1")
    first = session.wait_for(PROGRESS, 10)
    # Drawn in its error mode: the screen that opened has been set up, and a second one opened
    # by the same fault would be open by now.
    atspi.wait_until(lambda: shows_error_notice(session, first), "the progress screen's error notice", 10, session)
    screens = session.find_all(PROGRESS)
    assert len(screens) == 1, "%d progress screens are open" % len(screens)
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code

    words = read(os.path.join(session.folder, "words", "words.txt"))
    assert words.count(b";THING") == 1, "one over-long word left the list: %r" % words
    games = read(os.path.join(session.folder, "game.ini")).split(b";")
    assert len(games) == 4 and games[1] in OVERLONG and games[3] == b"quit\r\n", games


if __name__ == "__main__":
    sys.exit(run(overlong_first_word, files=WORD_FILE))
