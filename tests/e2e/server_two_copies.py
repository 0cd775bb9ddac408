#!/usr/bin/env python3
"""Two copies of the real program, each with its own home and data folder, on one private
PostgreSQL 15: a player made in the first logs in on the second, and the word he wins on the second
shows in the first's statistics window. The roster and word list come in through --import-files,
and --export-files gives back the game the server recorded; --class-report reads the same from
the server as from the exported files. A server that cannot be reached is
named with the reason, and the program ends without touching its data folder."""
import csv
import os
import shutil
import subprocess
import sys
import tempfile

import atspi
import pyatspi
from xsession import Session, read, run_checks
from titles import ADD, GAME, MAIN, STATS

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "private_postgres.sh")


def application_of(session, seconds=30):
    """This copy's entry on the accessibility bus, found by its process (both have one name)."""
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            try:
                app = desktop.getChildAtIndex(i)
                if app is not None and app.get_process_id() == session.game.pid:
                    return app
            except Exception:
                continue
        return None
    return atspi.wait_until(look, "the copy's accessible application", seconds, session)


def two_copies(program, connection, work):
    # One word, so the second copy's game is known.
    os.makedirs(os.path.join(work, "roster", "words"))
    with open(os.path.join(work, "roster", "words", "words.txt"), "wb") as words:
        words.write(b"moon;PLACE\r\n")
    imported = subprocess.run([program, "--database", connection, "--import-files", os.path.join(work, "roster")],
                              capture_output=True, text=True, timeout=60)
    assert imported.returncode == 0, imported.stderr
    assert "1 words" in imported.stdout, imported.stdout

    first = second = None
    try:
        first = Session(program, arguments=["--database", connection])
        second = Session(program, arguments=["--database", connection])

        # The first copy makes the player.
        first.wait_for(MAIN, 30)
        app1 = application_of(first)
        main1 = atspi.window(first, app1, MAIN)
        atspi.click(first, atspi.control(first, main1, "Create A Player", "push button"))
        atspi.window(first, app1, ADD, 10)
        atspi.fill_new_player(first, "ann", "annpass1")
        atspi.wait_gone(first, app1, ADD)

        # The second copy, started before he existed, finds him when its player box is reached.
        second.wait_for(MAIN, 30)
        app2 = application_of(second)
        main2 = atspi.window(second, app2, MAIN)
        atspi.click(second, atspi.control(second, main2, role="combo box"))
        second.key("Down")
        second.key("Return")
        atspi.wait_until(lambda: atspi.find(main2, "ann", "combo box"), "ann chosen", 5, second)
        atspi.click(second, atspi.control(second, main2, "Password", "password text"))
        second.type("annpass1")
        atspi.click(second, atspi.control(second, main2, "PLAY A GAME", "push button"))
        game = atspi.window(second, app2, GAME, 15)
        second.focus(GAME)
        second.type("mon")
        atspi.wait_until(lambda: game.description.endswith("You won."), "the word won", 10, second)

        # The first copy's statistics window shows the game won on the second.
        atspi.click(first, atspi.control(first, main1, "Look at Player Stats", "push button"))
        stats = atspi.window(first, app1, STATS, 15)
        first.focus(STATS)
        atspi.wait_until(lambda: atspi.find(stats, "<Select Player>", "combo box", atspi.focused),
                         "focus in the player box", 10, first)
        first.key("Down")
        won = atspi.control(first, stats, "Words Won (Saves)")
        atspi.wait_until(lambda: [item.name for item in atspi.find_all(won, "list item")] == ["moon"],
                         "moon among the first copy's won words", 10, first)

        # An export into the data folder of a running copy is refused, and nothing is written there.
        before = sorted(os.listdir(first.folder))
        clash = subprocess.run([program, "--database", connection, "--export-files", first.folder],
                               capture_output=True, text=True, timeout=60)
        assert clash.returncode == 1, (clash.returncode, clash.stdout)
        assert first.folder in clash.stderr, clash.stderr
        assert sorted(os.listdir(first.folder)) == before, "the export wrote into the running copy's folder"
    finally:
        for session in (first, second):
            if session is not None:
                session.close()

    exported = subprocess.run([program, "--database", connection, "--export-files", os.path.join(work, "back")],
                              capture_output=True, text=True, timeout=60)
    assert exported.returncode == 0, exported.stderr
    games = read(os.path.join(work, "back", "game.ini")).split(b";")
    assert games[1:] == [b"moon", b"ann", b"W\r\n"], games

    # The class report reads the same from the server as from the files exported from it.
    reports = []
    for home in (["--database", connection], ["--data-folder", os.path.join(work, "back")]):
        path = os.path.join(work, "class-%d.csv" % len(reports))
        written = subprocess.run([program] + home + ["--class-report", path], capture_output=True, text=True,
                                 timeout=60)
        assert written.returncode == 0, written
        with open(path, encoding="utf-8", newline="") as handle:
            reports.append(list(csv.reader(handle)))
    assert reports[0] == reports[1], reports
    assert reports[0][1][:7] == ["ann", "active", "1", "0", "1", "0", "100.0"], reports[0]


def unreachable_server(program):
    session = None
    try:
        session = Session(program, arguments=["--database", "host=/nonexistent-gallowsby-socket dbname=class"])
        app = application_of(session)
        box = atspi.window(session, app, "Gallowsby", 30)
        text = atspi.wait_until(lambda: [n.name for n in atspi.descendants(box) if "Unable to reach" in (n.name or "")],
                                "the message", 10, session)[0]
        assert 'database "class" on /nonexistent-gallowsby-socket' in text, text
        assert "No such file or directory" in text, text
        session.answer("Gallowsby")
        code = session.wait_exit()
        assert code == 1, "exit code %d" % code
        assert not os.path.exists(session.folder), "the data folder was made"
    finally:
        if session is not None:
            session.close()


def shared_roster(program):
    work = tempfile.mkdtemp(prefix="gallowsby-e2e-server-")
    folder = tempfile.mkdtemp(prefix="gallowsby-pg-", dir="/tmp")
    try:
        admin = subprocess.run([SERVER, "start", folder], check=True, capture_output=True, text=True).stdout.strip()
        subprocess.run(["psql", "-X", "-q", "-d", admin, "-c", "CREATE DATABASE class"], check=True)
        two_copies(program, admin.replace("dbname=postgres", "dbname=class"), work)
    finally:
        subprocess.run([SERVER, "stop", folder])
        shutil.rmtree(folder, ignore_errors=True)
        shutil.rmtree(work, ignore_errors=True)


def main():
    return run_checks(sys.argv[1], (unreachable_server, shared_roster))


if __name__ == "__main__":
    sys.exit(main())
