#!/usr/bin/env python3
"""A pupil plays on a classroom server that --setup-classroom prepared, through a TCP relay of the
test's own on 127.0.0.1. The relay goes silent (it keeps its connections open and forwards nothing,
as a hung router or proxy does) while the game window closes and saves the word: the program keeps
answering the screen reader's questions the whole time, and within 15 seconds says which server it
cannot reach and offers Retry."""
import os
import select
import shutil
import socket
import subprocess
import sys
import tempfile
import threading
import time

import atspi
from xsession import Session, run_checks
from titles import GAME, MAIN

SERVER = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support", "private_postgres.sh")


class SilentRelay(threading.Thread):
    """Forwards 127.0.0.1:port to the server's port until told to go silent."""

    def __init__(self, target):
        super().__init__(daemon=True)
        self.target = target
        self.listener = socket.socket()
        self.listener.bind(("127.0.0.1", 0))
        self.listener.listen(8)
        self.port = self.listener.getsockname()[1]
        self.silent = False
        self.stopped = False
        self.peers = {}

    def run(self):
        while not self.stopped:
            watched = [self.listener] + ([] if self.silent else list(self.peers))
            ready, _, _ = select.select(watched, [], [], 0.05)
            for sock in ready:
                if sock is self.listener:
                    client, _ = self.listener.accept()
                    server = socket.create_connection(("127.0.0.1", self.target))
                    self.peers[client] = server
                    self.peers[server] = client
                elif not self.silent:
                    data = sock.recv(65536)
                    if data:
                        self.peers[sock].sendall(data)

    def stop(self):
        self.stopped = True
        self.join(5)
        for sock in list(self.peers) + [self.listener]:
            sock.close()


def silent_network(program):
    folder = tempfile.mkdtemp(prefix="gallowsby-pg-", dir="/tmp")
    relay = session = None
    try:
        admin = subprocess.run([SERVER, "start", folder, "tls"], check=True, capture_output=True,
                               text=True).stdout.strip()
        port = int(admin.split(" port=")[1].split()[0])
        for sql in ("CREATE ROLE kids LOGIN", "CREATE DATABASE class"):
            subprocess.run(["psql", "-X", "-q", "-d", admin, "-c", sql], check=True)
        owner = admin.replace("dbname=postgres", "dbname=class")
        setup = subprocess.run([program, "--database", owner, "--setup-classroom", "kids"], capture_output=True,
                               text=True, timeout=60)
        assert setup.returncode == 0, setup.stderr
        assert "starter words" in setup.stdout, setup.stdout

        relay = SilentRelay(port)
        relay.start()
        pupil = "host=127.0.0.1 port=%d dbname=class user=kids sslmode=disable" % relay.port
        session = Session(program, arguments=["--database", pupil])
        app, game = atspi.new_player_game(session, "ann", "annpass1")
        session.focus(GAME)
        session.type("q")  # a word in play: closing the window records it as quit

        relay.silent = True
        closed = time.monotonic()
        session.close_window(session.wait_for(GAME))
        slowest = 0.0
        message = None
        while time.monotonic() - closed < 20 and message is None:
            asked = time.monotonic()
            names = [app.getChildAtIndex(i).name for i in range(app.childCount)]
            slowest = max(slowest, time.monotonic() - asked)
            if "Error!" in names:
                message = atspi.window(session, app, "Error!")
            time.sleep(0.2)
        waited = time.monotonic() - closed
        assert message is not None, "no message within 20 s"
        assert waited < 15, "the message came after %.1f s" % waited
        assert slowest < 2, "the window did not answer for %.1f s" % slowest
        text = " ".join(n.name or "" for n in atspi.descendants(message))
        assert "127.0.0.1:%d" % relay.port in text, text
        assert atspi.find(message, "Retry", "push button"), "no Retry"
        print("the message came after %.1f s; the slowest answer to the screen reader took %.2f s"
              % (waited, slowest))
        atspi.click(session, atspi.control(session, message, "Cancel", "push button"))
        atspi.window(session, app, MAIN, 30)
    finally:
        if session is not None:
            session.close()
        if relay is not None:
            relay.stop()
        subprocess.run([SERVER, "stop", folder])
        shutil.rmtree(folder, ignore_errors=True)


def main():
    return run_checks(sys.argv[1], (silent_network,))


if __name__ == "__main__":
    sys.exit(main())
