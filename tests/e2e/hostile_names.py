#!/usr/bin/env python3
"""Names, words and categories from the stores are shown as the characters they are, on the real
program: a player whose name in player1.ini is a picture tag naming a named pipe logs in, the game
greets him by that name and shows the category as written, and nothing opens the pipe; then the
word list editor deletes the word TABLE and its message names it. A watch stands ready as the pipe's
writer, so an open is counted and answered with an empty pipe instead of hanging the program for
good."""
import os
import shutil
import sys
import tempfile
import threading

import atspi
from atspi import GAME, MAIN
from xsession import Session
from titles import EDITOR

CATEGORY = "<b>x</b>"


class WatchedFifo:
    """A named pipe that counts the readers that open it; each one reads an empty pipe at once."""

    def __init__(self, path):
        self.path = path
        self.opens = 0
        self.stopping = False
        os.mkfifo(path, 0o600)
        self.writer = threading.Thread(target=self.serve, daemon=True)
        self.writer.start()

    def serve(self):
        while True:
            fd = os.open(self.path, os.O_WRONLY)  # waits for a reader
            released = self.stopping
            os.close(fd)
            if released:
                return
            self.opens += 1

    def stop(self):
        """The number of opens; a reader of our own lets the waiting writer go."""
        if self.writer.is_alive():
            self.stopping = True
            fd = os.open(self.path, os.O_RDONLY | os.O_NONBLOCK)
            self.writer.join()
            os.close(fd)
        return self.opens


def scrambled(plain):
    return bytes(b - 7 for b in plain.encode("latin-1")) + b"\r\n"


def greet(session, name):
    session.wait_for(MAIN, 30)
    app = atspi.application(session)
    main = atspi.window(session, app, MAIN)
    atspi.click(session, atspi.control(session, main, role="combo box"))
    session.key("Down")
    session.key("Return")
    atspi.wait_until(lambda: atspi.find(main, name, "combo box"), "the player chosen", 5, session)
    atspi.click(session, atspi.control(session, main, "Password", "password text"))
    session.type("pw")
    atspi.click(session, atspi.control(session, main, "PLAY A GAME", "push button"))
    game = atspi.window(session, app, GAME, 10)
    atspi.control(session, game, "Good Luck %s!!!" % name, "label")
    atspi.control(session, game, "CATEGORY: " + CATEGORY.upper(), "label")
    session.close_window(session.wait_for(GAME))
    return app, atspi.window(session, app, MAIN, 10)


def delete_table(session, app, main):
    """Reveals the test frame with the access word, and deletes TABLE in the word list editor."""
    atspi.click(session, atspi.control(session, main, "t", "push button"))
    atspi.click(session, atspi.control(session, main, None, "text"))
    session.key("End")
    for _ in range(5):
        session.key("BackSpace")
    session.type("brindle")
    atspi.click(session, atspi.control(session, main, "Add Words", "push button"))
    editor = atspi.window(session, app, EDITOR, 10)
    words = atspi.control(session, editor, "Words", "list")
    atspi.click(session, atspi.control(session, words, "TABLE", "list item"))
    atspi.click(session, atspi.control(session, editor, "Delete Word", "push button"))
    box = atspi.window(session, app, "Deleted", 10)
    atspi.control(session, box, "Word <TABLE> was successfully deleted!", "label")
    session.answer("Deleted")
    session.close_window(session.wait_for(EDITOR))
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code


def main():
    root = tempfile.mkdtemp(prefix="gallowsby-pipe-")
    pipe = WatchedFifo(os.path.join(root, "pipe"))
    name = "<img src=%s>" % pipe.path
    files = {"player1.ini": scrambled("%s;1/1/2026;pw;ACTIVE;Newbie" % name),
             os.path.join("words", "words.txt"): ("kite;%s\r\nTABLE;%s\r\n" % (CATEGORY, CATEGORY)).encode()}
    session = None
    try:
        session = Session(sys.argv[1], files=files)
        app, main_screen = greet(session, name)
        delete_table(session, app, main_screen)
        opens = pipe.stop()
        assert opens == 0, "the program opened the file named in the player's name %d times" % opens
    except AssertionError as failure:
        print("FAIL:", failure, "(the pipe was opened %d times)" % pipe.stop())
        return 1
    finally:
        pipe.stop()
        if session is not None:
            session.close()
        shutil.rmtree(root, ignore_errors=True)
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
