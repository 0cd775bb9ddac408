#!/usr/bin/env python3
"""On the real program: one click on the "i" badge opens the about window once; after it is closed
no second one follows."""
import sys
import time

import atspi
from titles import ABOUT, MAIN
from xsession import run


def stays_closed(session, title, seconds):
    """True when no window of that title shows for the whole time."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        if session.find(title) is not None:
            return False
        time.sleep(0.1)
    return True


def about_once(session):
    main_window = session.wait_for(MAIN, 30)
    app = atspi.application(session)
    main = atspi.window(session, app, MAIN)
    atspi.click(session, atspi.control(session, main, "About Gallowsby", "push button"))  # the "i" badge
    session.close_window(session.wait_for(ABOUT, 10))
    session.wait_gone(ABOUT, 5)
    assert stays_closed(session, ABOUT, 1.0), "the about window opened a second time"
    session.close_window(main_window)
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code


if __name__ == "__main__":
    sys.exit(run(about_once))
