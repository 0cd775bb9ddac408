#!/usr/bin/env python3
"""Thirty computers on one roster at once.

Starts a private PostgreSQL (support/private_postgres.sh), runs the headless roster_client many
times in parallel for the given seconds, kills one of them with SIGKILL while its transaction is
open, then checks the server against what every client printed as committed: every game is there
exactly once, every statistics counter is the sum of what the clients did, no name or password is
shared, each name that all clients tried went to one of them, and the killed client lost nothing it
had committed.
"""
import argparse
import collections
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

CATEGORY_COLUMNS = {"PLACE": "places", "THING": "things", "PHRASE": "phrase", "PEOPLE": "people",
                    "SPORTS": "sports"}


def psql(connection, sql):
    done = subprocess.run(["psql", "-X", "-A", "-t", "-F", "\t", "-v", "ON_ERROR_STOP=1", "-d", connection,
                           "-c", sql], check=True, capture_output=True, text=True)
    return [line.split("\t") for line in done.stdout.splitlines() if line]


def kill_mid_transaction(process, admin, name, patience):
    """SIGKILL the client the moment the server shows it inside a transaction that has written; True
    when it was."""
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline and process.poll() is None:
        # A transaction that has written a row has an id of its own.
        # This test's database only: other tests' clients share the server and its names.
        rows = psql(admin, "SELECT count(*) FROM pg_stat_activity WHERE application_name = '%s' "
                           "AND datname = current_database() "
                           "AND state IN ('active', 'idle in transaction') AND backend_xid IS NOT NULL" % name)
        if rows[0][0] != "0":
            process.send_signal(signal.SIGKILL)
            return True
    process.send_signal(signal.SIGKILL)
    return False


class Tally:
    def __init__(self):
        self.players, self.refused, self.words, self.games = [], [], [], []

    @staticmethod
    def read(path):
        tally = Tally()
        with open(path) as lines:
            for line in lines:
                if not line.endswith("\n"):
                    break  # cut by the kill: not confirmed
                kind, *rest = line.split()
                if kind == "PLAYER":
                    tally.players.append(rest[0])
                elif kind == "REFUSED":
                    tally.refused.append(rest[0])
                elif kind == "WORD":
                    tally.words.append(rest[0])
                elif kind == "GAME":
                    tally.games.append((rest[0], rest[1], rest[2], rest[3], int(rest[4]), int(rest[5]),
                                        int(rest[6])))
        return tally


def expected_stats(games):
    """The statistics counters each player's games add up to."""
    stats = collections.defaultdict(collections.Counter)
    for player, _, outcome, category, length, right, wrong in games:
        s = stats[player]
        if outcome == "quit":
            s["games_cancelled"] += 1
            continue
        column = CATEGORY_COLUMNS[category]
        s["games_completed"] += 1
        s["sum_" + column] += 1
        s[("win_" if outcome == "W" else "loss_") + column] += 1
        s["sum_word_length"] += length
        s["right_guesses"] += right
        s["wrong_guesses"] += wrong
    return stats


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("client")
    parser.add_argument("server_script")
    parser.add_argument("--clients", type=int, default=30)
    parser.add_argument("--seconds", type=int, default=20)
    parser.add_argument("--pupils", action="store_true",
                        help="the clients connect with a pupils' role of a classroom set up for it")
    args = parser.parse_args()

    # The test run's server where CTest started one (GALLOWSBY_TEST_PG), else a server of its own.
    shared = os.environ.get("GALLOWSBY_TEST_PG")
    folder = shared or tempfile.mkdtemp(prefix="gallowsby-pg-", dir="/tmp")
    database = "classroom_%d" % os.getpid()
    failures = []
    try:
        if shared:
            with open(os.path.join(shared, "port")) as port:
                admin = "host=%s port=%s dbname=postgres user=gallowsby" % (shared, port.read().strip())
        else:
            admin = subprocess.run([args.server_script, "start", folder], check=True, capture_output=True,
                                   text=True).stdout.strip()
        psql(admin, "CREATE DATABASE " + database)
        teacher = connection = admin.replace("dbname=postgres", "dbname=" + database)
        if args.pupils:
            role = "pupils_%d" % os.getpid()
            psql(admin, "CREATE ROLE %s LOGIN" % role)
            subprocess.run([args.client, teacher, "--setup", role], check=True, capture_output=True)
            connection = teacher + " user=" + role
        outputs = tempfile.mkdtemp(prefix="gallowsby-clients-")
        processes = {}
        for k in range(1, args.clients + 1):
            with open(os.path.join(outputs, "client%d.out" % k), "w") as out:
                processes[k] = subprocess.Popen([args.client, connection, str(args.seconds), str(k)], stdout=out)
        victim = 1
        time.sleep(args.seconds / 2)
        caught = kill_mid_transaction(processes[victim], teacher,
                                      "client%d" % victim, args.seconds)
        for k, process in processes.items():
            code = process.wait(timeout=args.seconds * 10 + 120)
            if k != victim and code != 0:
                failures.append("client %d ended with %d" % (k, code))
        tallies = {k: Tally.read(os.path.join(outputs, "client%d.out" % k)) for k in processes}
        shutil.rmtree(outputs, ignore_errors=True)

        owner = {}
        for k, tally in tallies.items():
            for name in tally.players:
                if name in owner:
                    failures.append("%s joined by clients %d and %d" % (name, owner[name], k))
                owner[name] = k

        # Games: each once; the clients' own exactly; the killed client's all there, at most one more.
        db_games = collections.Counter((p, w, o) for p, w, o in psql(teacher,
                                       "SELECT player, word, win_loss FROM games"))
        twice = [g for g, n in db_games.items() if n > 1]
        if twice:
            failures.append("games recorded twice: %s" % twice[:5])
        for k, tally in tallies.items():
            printed = collections.Counter((g[0], g[1], g[2]) for g in tally.games)
            on_server = collections.Counter({g: n for g, n in db_games.items() if owner.get(g[0]) == k})
            missing = printed - on_server
            extra = on_server - printed
            if missing:
                failures.append("client %d: committed games missing: %s" % (k, list(missing)[:5]))
            if extra and (k != victim or sum(extra.values()) > 1):
                failures.append("client %d: games no client reported: %s" % (k, list(extra)[:5]))
        unowned = [g for g in db_games if g[0] not in owner]
        if unowned:
            failures.append("games of players no client reported: %s" % unowned[:5])

        # Statistics: every counter the sum of the games (the killed client's: at least that).
        columns = ["games_completed", "games_cancelled", "sum_word_length", "right_guesses", "wrong_guesses"]
        for c in CATEGORY_COLUMNS.values():
            columns += ["sum_" + c, "win_" + c, "loss_" + c]
        rows = psql(teacher, "SELECT player, %s FROM stats" % ", ".join(columns))
        stats_rows = collections.Counter(row[0] for row in rows)
        if any(n > 1 for n in stats_rows.values()):
            failures.append("players with two statistics records: %s" % [p for p, n in stats_rows.items() if n > 1])
        all_games = [g for tally in tallies.values() for g in tally.games]
        wanted = expected_stats(all_games)
        for row in rows:
            player, values = row[0], dict(zip(columns, map(int, row[1:])))
            for column in columns:
                want = wanted[player][column]
                if values[column] != want and not (owner.get(player) == victim and values[column] > want):
                    failures.append("%s: %s is %d, the clients did %d" % (player, column, values[column], want))

        # Roster: no name, no password twice; the shared names went to one client each.
        if psql(teacher, "SELECT rtrim(name, ' ') FROM players GROUP BY 1 HAVING count(*) > 1"):
            failures.append("a name is on the roster twice")
        if psql(teacher, "SELECT password FROM players GROUP BY 1 HAVING count(*) > 1"):
            failures.append("two players share a password")
        db_players = {row[0] for row in psql(teacher, "SELECT name FROM players")}
        for name in owner:
            if name not in db_players:
                failures.append("committed player %s missing" % name)

        # Words: each once; every committed one there.
        db_words = collections.Counter(row[0] for row in psql(teacher, "SELECT word FROM words"))
        if any(n > 1 for n in db_words.values()):
            failures.append("a word is on the list twice")
        for k, tally in tallies.items():
            missing = [w for w in tally.words if w not in db_words]
            if missing:
                failures.append("client %d: committed words missing: %s" % (k, missing[:5]))

        outcomes = collections.Counter(g[2] for g in all_games)
        refused = sum(len(t.refused) for t in tallies.values())
        print("%d clients for %d s: %d players (%d refusals of a name another client took), %d words, "
              "%d games (%d won, %d lost, %d quit), %d on the server" %
              (args.clients, args.seconds, len(owner), refused, sum(len(t.words) for t in tallies.values()),
               len(all_games), outcomes["W"], outcomes["L"], outcomes["quit"], sum(db_games.values())))
        print("killed client %d %s, after %d committed changes; all of them on the server: %s" %
              (victim, "inside a writing transaction" if caught else "(no open transaction seen)",
               len(tallies[victim].players) + len(tallies[victim].words) + len(tallies[victim].games),
               "no" if any(f.startswith("client %d:" % victim) for f in failures) else "yes"))
        # A pupil's transaction is one call of the rules and its commit, a millisecond on this
        # machine: a poll from another process rarely sees one, so there only the kill is required.
        if not caught and not args.pupils:
            failures.append("the killed client was never seen inside a transaction")
    finally:
        if not shared:
            subprocess.run([args.server_script, "stop", folder])
            shutil.rmtree(folder, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure)
    print("%d passed, %d failed" % (0 if failures else 1, 1 if failures else 0))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
