#!/usr/bin/env python3
"""On the real program, the pointer as the X server shows it (XFixes):
1. Between a click on a main-screen option and its delayed action the pointer is the busy one
   everywhere on the window, over the clicked option too, and the hand again after.
2. A wrong password's message shows while the main screen keeps the busy pointer; the default
   pointer comes back once the message is answered."""
import sys

import pyatspi
from Xlib import X
from Xlib.ext import xfixes, xtest  # noqa: F401 (xfixes adds the display's XFixes calls)

import atspi
from atspi import ADD, MAIN
from xsession import Checks


def pointer_image(session):
    image = session.disp.xfixes_get_cursor_image(session.disp.screen().root)
    return image.width, image.height, tuple(image.cursor_image)


def move_to(session, x, y):
    xtest.fake_input(session.disp, X.MotionNotify, x=x, y=y)
    session.disp.sync()


def handled(session, box):
    """Returns once the program has handled the input sent so far: a key typed after it shows in
    the password box, and the program takes the events of the pointer and the keyboard in order.
    The pointer it shows is then the one for where the pointer is."""
    count = box.queryText().characterCount
    session.key("x")
    atspi.wait_until(lambda: box.queryText().characterCount > count, "a key typed after the move", 10, session)


def busy_pointer(session):
    session.disp.xfixes_query_version()
    session.wait_for(MAIN, 30)
    app = atspi.application(session)
    main = atspi.window(session, app, MAIN)
    box = atspi.control(session, main, "Password", "password text")
    atspi.click(session, box)  # takes the keys that show the program has caught up
    session.focus(MAIN)
    option = atspi.control(session, main, "Create A Player", "push button")
    x, y = atspi.centre(option)
    window = main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    corner = (window.x + 3, window.y + 3)  # a bare part of the window
    move_to(session, *corner)
    handled(session, box)
    plain = pointer_image(session)
    move_to(session, x, y)
    handled(session, box)
    hand = pointer_image(session)
    assert hand != plain, "an option shows a pointer of its own"
    session.click_at(x, y)  # its delay starts; the pointer stays over it
    atspi.wait_until(lambda: pointer_image(session) not in (plain, hand), "busy pointer over the clicked option",
                     5, session)
    move_to(session, *corner)
    handled(session, box)
    # The busy pointer may be animated: any frame of it is neither the arrow nor the hand.
    assert pointer_image(session) not in (plain, hand), "the busy pointer over the whole window"
    atspi.window(session, app, ADD, 10)
    session.close_window(session.wait_for(ADD))
    atspi.wait_gone(session, app, ADD)
    move_to(session, x, y)
    atspi.wait_until(lambda: pointer_image(session) == hand, "hand back over the option", 10, session)
    session.close_window(session.wait_for(MAIN, 10))
    assert session.wait_exit() == 0


def wrong_password_pointer(session):
    session.disp.xfixes_query_version()
    session.wait_for(MAIN, 30)
    app = atspi.application(session)
    main = atspi.window(session, app, MAIN)
    atspi.click(session, atspi.control(session, main, "Create A Player", "push button"))
    atspi.fill_new_player(session, "ann", "annpass1")
    atspi.wait_gone(session, app, ADD)
    atspi.click(session, atspi.control(session, main, role="combo box"))
    session.key("Down")
    session.key("Return")
    atspi.wait_until(lambda: atspi.find(main, "ann", "combo box"), "ann chosen", 5, session)
    box = atspi.control(session, main, "Password", "password text")
    atspi.click(session, box)
    session.type("wrongpass")
    window = main.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    corner = (window.x + 3, window.y + 3)  # a bare part of the window, beside the message to come
    move_to(session, *corner)
    handled(session, box)  # the password stays a wrong one
    plain = pointer_image(session)
    session.key("Return")  # "PLAY A GAME" from the password box: its delay starts
    atspi.wait_until(lambda: pointer_image(session) != plain, "busy pointer during the delay", 5, session)
    session.wait_for("Error!", 15, focused=True)  # "Password does not correlate with player login!"
    # The message's window is shown: the program's requests before it, the pointer's among them,
    # have reached the X server.
    assert pointer_image(session) != plain, "the default pointer over the main screen while the message is up"
    session.key("Return")
    session.wait_gone("Error!")
    atspi.wait_until(lambda: pointer_image(session) == plain, "the default pointer after the message", 10, session)
    session.close_window(session.wait_for(MAIN, 10))
    assert session.wait_exit() == 0


if __name__ == "__main__":
    checks = Checks(sys.argv[1])
    checks.check("busy_pointer", busy_pointer)
    checks.check("wrong_password_pointer", wrong_password_pointer)
    sys.exit(checks.report())
