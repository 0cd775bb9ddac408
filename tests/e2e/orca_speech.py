#!/usr/bin/env python3
"""What Orca, the screen reader, says while a player uses the real program: Orca runs on the private
session with its debug output on (no sound card needed), and the test reads the lines it spoke. It
hears the main screen's options, the player chosen with the arrow keys, a password typed (masks only,
never one of its characters), and in the game a wrong guess, a right guess, a win, the next word
and a loss with the word spelled out; Ctrl+W still leaves the game while Orca listens to keys. A
window manager runs, as on a desktop."""
import os
import re
import subprocess
import sys
import threading
import time
import tty

import atspi
from xsession import run

NAME = "mona"
PASSWORD = "qz79"
WORDS = b"dog;THING;dot;THING\r\n"  # both words lose to the same ten letters
# The options Tab reaches with one player ("Retire A Player" is off until there are two).
OPTIONS = ["PLAY A GAME", "Look at Player Stats", "Create A Player", "Password Change", "Load Words",
           "Save and Continue"]
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*(\{|$)")


class Orca:
    """Orca on the session's buses. Its debug output goes to a terminal of ours: Orca writes a file in
    blocks, a terminal line by line, so each spoken line can be read as soon as it is said."""

    def __init__(self, session):
        self.log = os.path.join(session.root, "orca-debug.out")
        self.master, self.terminal = os.openpty()
        tty.setraw(self.terminal)  # lines as written, no terminal translation
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        self.process = subprocess.Popen(
            ["orca", "--debug-file", os.ttyname(self.terminal), "--user-prefs", os.path.join(session.root, "orca")],
            env=session.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.session = session
        self.heard = 0  # lines already matched by wait_for

    def _read(self):
        with open(self.log, "ab") as out:
            while True:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:  # the terminal closed
                    return
                if not chunk:
                    return
                out.write(chunk)
                out.flush()

    def lines(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as handle:
                return [m.group(1) for m in map(SPOKEN.search, handle) if m]
        except FileNotFoundError:
            return []

    def wait_for(self, test, what, seconds=60):
        """Waits until Orca says a line that passes test, after the lines matched before. Orca falls
        behind on a busy machine (it speaks every line through speech-dispatcher and espeak-ng), so
        the waits are long; a line it never says still fails."""
        def said():
            for index, line in enumerate(self.lines()[self.heard:], self.heard):
                if test(line):
                    self.heard = index + 1
                    return line
            return None
        try:
            return atspi.wait_until(said, "Orca saying " + what, seconds, self.session)
        except AssertionError:
            raise AssertionError("Orca never said %s; it said: %r" % (what, self.lines()[-30:]))

    def stop(self):
        self.process.kill()
        self.process.wait(10)
        os.close(self.terminal)
        self.reader.join(5)
        os.close(self.master)


def contains(text):
    return lambda line: text in line


def window_manager(session):
    """A real window manager on the session's display: windows are placed, activated and focused as on
    a desktop, and Orca hears each new window as it becomes active."""
    manager = subprocess.Popen(["openbox", "--sm-disable"], env=dict(session.env, DISPLAY=session.name),
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    time.sleep(1.0)  # it takes over the windows already there
    return manager


def speech(session):
    session.wait_for(atspi.MAIN, 30)
    manager = window_manager(session)
    try:
        played(session)
    finally:
        manager.terminate()
        manager.wait(10)


def played(session):
    app = atspi.application(session)
    main = atspi.window(session, app, atspi.MAIN)
    atspi.click(session, atspi.control(session, main, "Create A Player", "push button"))
    atspi.window(session, app, atspi.ADD, 10)
    atspi.fill_new_player(session, NAME, PASSWORD)
    atspi.wait_gone(session, app, atspi.ADD)

    orca = Orca(session)
    try:
        orca.wait_for(contains("Screen reader on"), '"Screen reader on"', 30)
        session.focus(atspi.MAIN)
        atspi.tab_to(session, main, lambda node: node.getRoleName() == "combo box", "the player list")
        for _ in range(12):  # every option of the main screen, by Tab
            session.key("Tab")
            time.sleep(0.3)
        for option in OPTIONS:
            orca.heard = 0
            orca.wait_for(contains(option), option)

        orca.heard = len(orca.lines())
        atspi.tab_to(session, main, lambda node: node.getRoleName() == "combo box", "the player list")
        session.key("Down")
        orca.wait_for(contains(NAME), "the player chosen")

        atspi.tab_to(session, main, lambda node: node.getRoleName() == "password text", "the password box")
        orca.heard = typed_from = len(orca.lines())
        # One key at a time: on a busy machine Orca takes keys that arrive together as one echo.
        for character in PASSWORD:
            session.type(character)
            orca.wait_for(lambda line: line.strip() == "*", "a mask for each character", 30)
        time.sleep(0.5)
        while_typed = orca.lines()[typed_from:]
        leaks = [line for line in while_typed if any(ch in line.lower() for ch in PASSWORD)]
        assert not leaks, "Orca spoke password characters: %r" % leaks
        session.key("Return")

        orca.wait_for(contains("New word: THING, 3 letters."), "the first word")
        session.key("z")
        orca.wait_for(contains("Z, wrong, 9 wrong guesses left."), "a wrong guess")
        session.key("d")
        orca.wait_for(contains("D, right, 1 letter: D _ _."), "a right guess")
        session.key("o")
        orca.wait_for(contains("O, right, 1 letter: D O _."), "another right guess")
        for key in "gt":  # one of them ends the word, the other is ignored or wrong
            session.key(key)
        orca.wait_for(re.compile(r"You won! The word is D O [GT]\. Press Enter for a new word\.").search, "the win")
        session.key("Return")
        orca.wait_for(contains("New word: THING, 3 letters."), "the next word")
        for key in "abcefhijkl":
            session.key(key)
        orca.wait_for(re.compile(r"L, wrong\. You lost\. The word was D O [GT]\.").search, "the loss", 90)
        session.key("w", control=True)  # the game's own key to leave, with Orca listening to keys
        session.wait_for(atspi.MAIN, 15)

    finally:
        orca.stop()
        print("Orca said:\n  " + "\n  ".join(orca.lines()))

    session.close_window(session.wait_for(atspi.MAIN, 10))
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code


if __name__ == "__main__":
    sys.exit(run(speech, files={os.path.join("words", "words.txt"): WORDS}))
