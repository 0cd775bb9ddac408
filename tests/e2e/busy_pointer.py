#!/usr/bin/env python3
"""On the real program: between a click on a main-screen option and its delayed action the pointer
is the busy one everywhere on the window, over the clicked option too, and the hand again after."""
import sys
import time

import pyatspi
from Xlib import X
from Xlib.ext import xfixes, xtest  # noqa: F401 (xfixes adds the display's XFixes calls)

import atspi
from atspi import ADD, MAIN
from xsession import run


def pointer_image(session):
    image = session.disp.xfixes_get_cursor_image(session.disp.screen().root)
    return image.width, image.height, tuple(image.cursor_image)


def move_to(session, x, y):
    xtest.fake_input(session.disp, X.MotionNotify, x=x, y=y)
    session.disp.sync()
    time.sleep(0.2)


def busy_pointer(session):
    session.disp.xfixes_query_version()
    session.wait_for(MAIN, 30)
    app = atspi.application(session)
    main = atspi.window(session, app, MAIN)
    option = atspi.control(session, main, "Create A Player", "push button")
    x, y = atspi.centre(option)
    window = main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    corner = (window.x + 3, window.y + 3)  # a bare part of the window
    move_to(session, *corner)
    plain = pointer_image(session)
    move_to(session, x, y)
    hand = pointer_image(session)
    assert hand != plain, "an option shows a pointer of its own"
    session.click_at(x, y)  # its delay starts; the pointer stays over it
    time.sleep(0.2)
    busy = pointer_image(session)
    assert busy not in (plain, hand), "the pointer over the clicked option is the busy one"
    move_to(session, *corner)
    # The busy pointer may be animated: any frame of it is neither the arrow nor the hand.
    assert pointer_image(session) not in (plain, hand), "the busy pointer over the whole window"
    atspi.window(session, app, ADD, 10)
    session.close_window(session.wait_for(ADD))
    atspi.wait_gone(session, app, ADD)
    time.sleep(0.3)
    move_to(session, x, y)
    assert pointer_image(session) == hand, "the option's own pointer is back"
    session.close_window(session.wait_for(MAIN, 10))
    assert session.wait_exit() == 0


if __name__ == "__main__":
    sys.exit(run(busy_pointer))
