#!/usr/bin/env python3
"""On the real program: one click on the "i" badge opens the about window once; after it is closed
no second one follows."""
import sys

import atspi
from titles import ABOUT, HELP, MAIN
from xsession import run


def about_once(session):
    main_window = session.wait_for(MAIN, 30)
    app = atspi.application(session)
    main = atspi.window(session, app, MAIN)
    atspi.click(session, atspi.control(session, main, "About Gallowsby", "push button"))  # the "i" badge
    session.close_window(session.wait_for(ABOUT, 10))
    session.wait_gone(ABOUT, 5)
    # A later click's window shows that the program has handled everything the first click set
    # off: a second about window would have opened before it (and, modal, would keep it shut).
    atspi.click(session, atspi.control(session, main, "Help", "push button"))
    atspi.wait_until(lambda: session.find(HELP) or session.find(ABOUT), "the help window", 15, session)
    assert session.find_all(ABOUT) == [], "the about window opened a second time"
    session.close_window(session.wait_for(HELP))
    session.wait_gone(HELP, 5)
    session.close_window(main_window)
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code


if __name__ == "__main__":
    sys.exit(run(about_once))
