#!/usr/bin/env python3
"""Damaged store files and the data folder's lock on the real program: damaged stores are read as far as
they go, told at start and kept aside under a dated name; a statistics counter that is no number never
ends a game; two copies on a read-only data folder never both run; a lock file that is a link is not
followed."""
import datetime
import os
import shutil
import sys
import tempfile

import atspi
from xsession import Checks, read, second_copy_hands_over, unscramble
from titles import MAIN, GAME

DAMAGED = "Damaged File!"
NOBODY = 65534


def scramble(plain):
    return bytes(b - 7 for b in plain) + b"\r\n"


def counters(first):
    return b";".join([first] + [b"1"] * 19)


# One whole statistics record for "ann" whose GamesCompleted is no number, then three fields of a
# record cut short: a new player's record is made over them.
STATS = scramble(b"ann;;" + counters(b"1e999") + b";zed;;abc")
GAMES = b"1/1/26;ox;ann;W;1/2/26;ca"  # a record cut in the middle


def kept_copies(folder, name):
    prefix = name + ".damaged-" + datetime.date.today().isoformat()
    return sorted(n for n in os.listdir(folder) if n.startswith(prefix))


def damaged_stores_are_told_and_kept(session):
    answer_one_after_another(session, DAMAGED, 2)  # the statistics and the game file, as they are read
    game = play_one_word_as_new_player(session)
    assert session.game.poll() is None, "a finished game on a damaged counter ended the program"
    session.close_window(game)
    session.close_window(session.wait_for(MAIN, 10))
    assert session.wait_exit(30) == 0
    folder = session.folder
    for name, original in (("stats1.ini", STATS), ("game.ini", GAMES)):
        copies = kept_copies(folder, name)
        assert len(copies) == 1, "%s kept once: %r" % (name, copies)
        assert read(os.path.join(folder, copies[0])) == original, copies[0] + " holds the file as it was"
    stats = unscramble(read(os.path.join(folder, "stats1.ini"))).split(b";")
    assert stats[:3] == [b"ann", b"", b"0"], "the damaged counter reads 0: %r" % stats[:3]
    assert stats[22] == b"bob" and stats[24] == b"1", "bob's finished word is counted: %r" % stats[22:25]
    assert read(os.path.join(folder, "game.ini")).startswith(b"1/1/26;ox;ann;W;")


def answer_one_after_another(session, title, count):
    """Answers count message boxes of one title that open one after the other."""
    box = session.wait_for(title, 30, focused=True)
    for number in range(count):
        session.key("Return")
        atspi.wait_until(lambda: all(w.id != box.id for w in session.find_all(title)),
                         "box %d answered" % (number + 1), 10, session)
        if number + 1 < count:
            box = session.wait_for(title, 10, focused=True)


def play_one_word_as_new_player(session):
    app, game = atspi.new_player_game(session, "bob", "bobpass1")
    session.type("etaoinshrdlucmfwypvbgkqjxz")  # won, or lost at the tenth wrong guess
    atspi.wait_until(lambda: game.description.endswith(("You won.", "You lost.")), "the end of the word", 10,
                     session)
    return session.wait_for(GAME, 5)


def second_copy_refused_on_read_only_folder(session):
    session.wait_for(MAIN, 30)
    assert not os.path.exists(os.path.join(session.folder, "gallowsby.lock")), "no lock file can be made"
    second_copy_hands_over(session, MAIN)  # ends at once, having written nothing
    assert session.game.poll() is None, "the first copy still runs"
    session.close_window(session.wait_for(MAIN, 10))
    assert session.wait_exit(30) == 0


def linked_lock_file_is_not_followed(target, session):
    session.wait_for(MAIN, 30)
    session.close_window(session.wait_for(MAIN, 10))
    assert session.wait_exit(30) == 0
    assert read(target) == b"precious\n", "the link's target was written"
    assert os.path.islink(os.path.join(session.folder, "gallowsby.lock"))


def main():
    checks = Checks(sys.argv[1])
    check = checks.check
    check("damaged stores", damaged_stores_are_told_and_kept,
          files={"stats1.ini": STATS, "game.ini": GAMES})

    # A data folder the program's user cannot write in, with store files it can write.
    uid = os.geteuid()
    wrapper = []
    home = tempfile.mkdtemp(prefix="gallowsby-e2e-home-")
    if uid == 0:
        uid = NOBODY
        wrapper = ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups"]
        os.chown(home, uid, uid)

    def read_only(folder):
        os.makedirs(os.path.join(folder, "words"))
        for name in ("player1.ini", "stats1.ini", "game.ini", "words/words.txt"):
            path = os.path.join(folder, name)
            with open(path, "wb") as handle:
                handle.write(b"\r\n")
            os.chmod(path, 0o666)
        for path in (os.path.join(folder, "words"), folder):
            os.chmod(path, 0o755 if os.geteuid() == 0 else 0o555)

    if os.geteuid() == 0 and shutil.which("setpriv") is None:
        print("SKIP: read-only folder: running as root without setpriv")
    else:
        check("read-only folder", second_copy_refused_on_read_only_folder, prepare=read_only, wrapper=wrapper,
              env={"HOME": home, "XDG_CONFIG_HOME": home, "XDG_RUNTIME_DIR": ""})
    shutil.rmtree(home, ignore_errors=True)

    outside = tempfile.mkdtemp(prefix="gallowsby-e2e-target-")
    target = os.path.join(outside, "precious")
    with open(target, "wb") as handle:
        handle.write(b"precious\n")
    check("linked lock file", lambda s: linked_lock_file_is_not_followed(target, s),
          prepare=lambda folder: os.symlink(target, os.path.join(folder, "gallowsby.lock")))
    shutil.rmtree(outside, ignore_errors=True)

    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
