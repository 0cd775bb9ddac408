#!/usr/bin/env python3
"""As an administrator would, on the real program: reveal the test frame with the access word, edit
a cell of the word list in the record layout tool, then in the word list editor add a category and
a word, be refused a duplicate, search, delete the word and close; the word file keeps it all."""
import os
import sys
import time

from xsession import read, run

MAIN = " Gallowsby 2003 Version"
TOOL = "Data Formats - TESTING PURPOSES ONLY"
EDITOR = "Add Words - Admin Control"

# Places on the main screen, and on the editor at its twips positions (15 twips a pixel at 96 dpi).
T_LINK = (589, 499)
ACCESS_BOX = (560, 480)
RECORD_LINK = (540, 484)
ADD_WORDS_LINK = (480, 484)
RECORD_TYPE = (60, 70)
FIRST_CATEGORY_CELL = (260, 107)


def tw(x, y):
    return x // 15, y // 15


def admin(session):
    main_window = session.wait_for(MAIN, 30)
    session.click(main_window, *T_LINK)
    session.click(main_window, *ACCESS_BOX)
    session.key("End")
    for _ in range(5):
        session.key("BackSpace")
    session.type("brindle")

    # The record layout tool: the word list as a grid; one cell changed and saved.
    session.click(main_window, *RECORD_LINK)
    tool = session.wait_for(TOOL, 10)
    session.click(tool, *RECORD_TYPE)
    for _ in range(4):
        session.key("Down")  # PROHMWordList
    session.click(tool, *FIRST_CATEGORY_CELL)
    session.type("CITY")  # replaces the selected cell text
    session.key("Tab")
    session.key("space")  # Save To Grid
    for _ in range(3):
        session.key("Tab")
    session.key("space")  # SAVE RECORD
    session.answer("Saved!")
    words = read(os.path.join(session.folder, "words", "words.txt"))
    assert words.startswith(b"Amsterdam;CITY;Barcelona;PLACE;"), words[:60]
    session.close_window(tool)
    session.wait_gone(TOOL)

    # The word list editor.
    session.click(main_window, *ADD_WORDS_LINK)
    editor = session.wait_for(EDITOR, 10)
    session.click(editor, *tw(7400, 3500))  # the category box
    session.type("Animals")
    session.click(editor, *tw(7500, 3840))  # Add Cat
    session.answer("Successful")
    session.click(editor, *tw(7500, 480))  # the first category, then the last: Animals
    session.key("End")
    session.click(editor, *tw(3000, 4700))  # the word box
    session.type("zebra")
    session.key("backslash")  # adds the word
    time.sleep(0.3)
    words = read(os.path.join(session.folder, "words", "words.txt"))
    assert words.endswith(b";zebra;Animals\r\n"), "the word file is written at once"
    session.type("ZEBRA")
    session.key("backslash")  # refused: "Word already exists"
    session.click(editor, *tw(4400, 5400))  # Search
    session.click(editor, *tw(800, 480))  # the only word listed
    session.click(editor, *tw(600, 4200))  # Delete Word
    session.answer("Deleted")
    session.close_window(editor)
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code

    words = read(os.path.join(session.folder, "words", "words.txt"))
    assert b"zebra" not in words and b"ZEBRA" not in words, "deleted, and refused as a duplicate"
    assert words.startswith(b"Amsterdam;CITY;"), words[:40]
    assert words.count(b";") == 2 * 389 - 1, "every other word kept"


if __name__ == "__main__":
    sys.exit(run(admin))
