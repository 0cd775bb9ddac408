#!/usr/bin/env python3
"""On the real program: one click on the "i" badge opens the about window once; after it is closed
no second one follows."""
import sys
import time

from xsession import run

MAIN = " Gallowsby 2003 Version"
ABOUT = "About Gallowsby 2003 Version"
ABOUT_BADGE = (114, 480)  # the "i" badge on the main screen


def about_once(session):
    main_window = session.wait_for(MAIN, 30)
    session.click(main_window, *ABOUT_BADGE)
    session.close_window(session.wait_for(ABOUT, 10))
    session.wait_gone(ABOUT, 5)
    time.sleep(1.0)
    assert session.find(ABOUT) is None, "the about window opened a second time"
    session.close_window(main_window)
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code


if __name__ == "__main__":
    sys.exit(run(about_once))
