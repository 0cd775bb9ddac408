#!/usr/bin/env python3
"""No typed password character reaches the accessibility bus: a listener records every AT-SPI event
while a player is created and a password is typed on the main screen. The name's characters must
arrive (the listener hears the program); the password's must not, in any event; the password boxes
report their mask instead."""
import json
import os
import subprocess
import sys
import time

import atspi
from xsession import run

NAME = "mona"
PASSWORD = "qz79"
MASK = "*"


def start_listener(session):
    log = os.path.join(session.root, "atspi-events.jsonl")
    ready = log + ".ready"
    listener = subprocess.Popen([sys.executable, os.path.join(os.path.dirname(__file__), "atspi_listener.py"),
                                 log, ready])
    atspi.wait_until(lambda: os.path.exists(ready), "listener ready", 15)
    return listener, log


def events(log):
    with open(log, encoding="utf-8") as handle:
        return [json.loads(line) for line in handle if line.strip()]


def focus_heard_after(log, moment):
    """Whether the listener recorded the focus reaching a control after that moment."""
    return any(event["time"] > moment and event["type"].startswith("object:state-changed:focused")
               and event["detail1"] == 1 for event in events(log))


def heard_tab(session, log, what, seconds=15):
    """Presses Tab until the listener records the focus moving; returns once it has. The program
    sends its events in order, so all it sent before has reached the listener by then."""
    deadline = time.time() + seconds
    while time.time() < deadline:
        pressed = time.time()
        session.key("Tab")
        while time.time() < min(pressed + 1.0, deadline):
            if session.game.poll() is not None:
                raise AssertionError("the program ended while waiting for " + what)
            if focus_heard_after(log, pressed):
                return
            time.sleep(0.1)
    raise AssertionError("no %s within %d s" % (what, seconds))


def text_inserted(seen, role):
    return "".join(event["data"] or "" for event in seen
                   if event["type"].startswith("object:text-changed:insert") and event["role"] == role)


def privacy(session):
    session.wait_for(atspi.MAIN, 30)
    app = atspi.application(session)
    main = atspi.window(session, app, atspi.MAIN)
    listener, log = start_listener(session)
    try:
        # The program learns of the listener through the registry: a Tab it hears shows it has.
        atspi.click(session, atspi.control(session, main, "Password", "password text"))
        session.focus(atspi.MAIN)
        heard_tab(session, log, "event of the program at the listener")
        atspi.click(session, atspi.control(session, main, "Create A Player", "push button"))
        atspi.window(session, app, atspi.ADD, 10)
        atspi.fill_new_player(session, NAME, PASSWORD)
        atspi.wait_gone(session, app, atspi.ADD)

        atspi.click(session, atspi.control(session, main, role="combo box"))
        session.key("Down")
        session.key("Return")
        atspi.click(session, atspi.control(session, main, "Password", "password text"))
        session.type(PASSWORD)
        heard_tab(session, log, "focus leaving the password box at the listener")
    finally:
        listener.terminate()
        listener.wait(10)

    seen = events(log)
    assert NAME in text_inserted(seen, "text"), "the listener heard the name typed: %r" % text_inserted(seen, "text")
    leaks = [event for event in seen
             if any(ch in (event["data"] or "") + event["name"] for ch in PASSWORD)]
    assert not leaks, "password characters on the accessibility bus: %r" % leaks[:5]
    masks = text_inserted(seen, "password text")
    assert masks == MASK * (3 * len(PASSWORD)), "the password boxes report their mask: %r" % masks

    session.close_window(session.wait_for(atspi.MAIN))
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code


if __name__ == "__main__":
    sys.exit(run(privacy))
