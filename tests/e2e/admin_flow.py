#!/usr/bin/env python3
"""As an administrator would, on the real program: reveal the test frame with the access word, edit
a cell of the word list in the record layout tool, then in the word list editor add a category and
a word, be refused a duplicate, search (typing goes on in the word box), delete the word and close; the word file keeps it all.
Controls are found by their accessible names."""
import os
import sys

import atspi
from xsession import read, run
from titles import MAIN, TOOL, EDITOR


def click(session, root, name=None, role=None):
    atspi.click(session, atspi.control(session, root, name, role))


def words_file(session):
    return read(os.path.join(session.folder, "words", "words.txt"))


def admin(session):
    session.wait_for(MAIN, 30)
    app = atspi.application(session)
    main = atspi.window(session, app, MAIN)
    click(session, main, "t", "push button")
    click(session, main, None, "text")  # the access word box, shown now
    session.key("End")
    for _ in range(5):
        session.key("BackSpace")
    session.type("brindle")

    # The record layout tool: the word list as a grid; one cell changed and saved.
    click(session, main, "Record", "push button")
    tool = atspi.window(session, app, TOOL, 10)
    click(session, tool, None, "combo box")  # the record types
    for _ in range(4):
        session.key("Down")  # PROHMWordList
    grid = atspi.control(session, tool, "Records", "table")
    first_category = atspi.wait_until(lambda: grid.queryTable().getAccessibleAt(0, 1), "the word grid", 10,
                                      session)
    atspi.wait_until(lambda: first_category.name == "PLACE", "the first category", 10, session)
    atspi.click(session, first_category)
    session.type("CITY")  # replaces the selected cell text
    session.key("Tab")
    session.key("space")  # Save To Grid
    for _ in range(3):
        session.key("Tab")
    session.key("space")  # SAVE RECORD
    session.answer("Saved!")
    words = words_file(session)
    assert words.startswith(b"Amsterdam;CITY;Barcelona;PLACE;"), words[:60]
    session.close_window(session.wait_for(TOOL))
    atspi.wait_gone(session, app, TOOL)

    # The word list editor.
    click(session, main, "Add Words", "push button")
    editor = atspi.window(session, app, EDITOR, 10)
    click(session, editor, "Category", "text")
    session.type("Animals")
    click(session, editor, "Add Cat", "push button")
    session.answer("Successful")
    categories = atspi.control(session, editor, "Categories", "list")
    atspi.click(session, atspi.control(session, categories, role="list item"))
    session.key("End")  # the last category: Animals
    atspi.wait_until(lambda: atspi.find(categories, "Animals", "list item", lambda node: node.getState().contains(
        atspi.pyatspi.STATE_SELECTED)), "Animals chosen", 5, session)
    click(session, editor, "Word", "text")
    session.type("zebra")
    session.key("backslash")  # adds the word
    atspi.wait_until(lambda: words_file(session).endswith(b";zebra;Animals\r\n"), "the word written at once",
                     5, session)
    session.type("ZEBRA")
    session.key("backslash")  # refused: "Word already exists"
    atspi.control(session, editor, lambda name: name.startswith("Status: FAILURE"))
    word_box = atspi.control(session, editor, "Word", "text")
    typed_before = word_box.queryText().getText(0, -1)
    click(session, editor, "Search", "push button")
    session.type("q")  # a click on a link leaves the focus in the box
    atspi.wait_until(lambda: word_box.queryText().getText(0, -1) == typed_before + "q", "typing after Search",
                     5, session)
    session.key("BackSpace")
    found = atspi.control(session, editor, "Words", "list")
    atspi.wait_until(lambda: len(atspi.find_all(found, "list item")) == 1, "one word found", 5, session)
    atspi.click(session, atspi.control(session, found, "zebra", "list item"))
    click(session, editor, "Delete Word", "push button")
    session.answer("Deleted")
    session.close_window(session.wait_for(EDITOR))
    code = session.wait_exit()
    assert code == 0, "exit code %d" % code

    words = words_file(session)
    assert b"zebra" not in words and b"ZEBRA" not in words, "deleted, and refused as a duplicate"
    assert words.startswith(b"Amsterdam;CITY;"), words[:40]
    assert words.count(b";") == 2 * 389 - 1, "every other word kept"

if __name__ == "__main__":
    sys.exit(run(admin))
