#!/usr/bin/env python3
"""As a screen reader sees the real program (AT-SPI on a private D-Bus session): the main screen's
seven options are buttons with their captions, only the available ones enabled; pressing "Create A
Player" through its accessible action opens the New Player window, whose password boxes are
password text."""
import sys

import atspi
from xsession import run
from titles import MAIN, ADD

OPTIONS = ["PLAY A GAME", "Look at Player Stats", "Create A Player", "Retire A Player", "Password Change",
           "Load Words", "Save and Continue"]


def reader(session):
    session.wait_for(MAIN, 30)
    app = atspi.application(session)
    main = atspi.window(session, app, MAIN)

    found = atspi.find_all(main, "push button")
    buttons = {node.name: node for node in found}
    names = [node.name for node in found]
    assert names.count("Help") == 1 and names.count("About Gallowsby") == 1, "each badge is one button: %r" % names
    missing = [name for name in OPTIONS if name not in buttons]
    assert not missing, "options not found by name: %r (seen %r)" % (missing, sorted(buttons))
    enabled = [name for name in OPTIONS if atspi.sensitive(buttons[name])]
    assert enabled == ["Create A Player"], "a fresh install offers only Create A Player, not %r" % enabled
    assert "Help" in buttons and "About Gallowsby" in buttons and "Download Words" in buttons, sorted(buttons)
    password = atspi.find(main, "Password", "password text")
    assert password is not None, "the password box is password text"

    atspi.press(buttons["Create A Player"])
    add = atspi.window(session, app, ADD, 10)
    boxes = atspi.find_all(add, "password text")
    assert sorted(box.name for box in boxes) == ["Password", "Password Again"], [box.name for box in boxes]
    assert atspi.find(add, "New Player", "text") is not None, "the name box is named"
    session.close_window(session.wait_for(ADD))
    atspi.wait_gone(session, app, ADD)

    session.close_window(session.wait_for(MAIN))
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code


if __name__ == "__main__":
    sys.exit(run(reader))
