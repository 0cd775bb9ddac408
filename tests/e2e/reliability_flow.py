#!/usr/bin/env python3
"""Nothing lost, whatever happens, on the real program: temp files of an interrupted save, a second
copy on the same data folder, SIGTERM after a finished game, SIGKILL after a new player's first word
(his roster entry is on disk with his games), SIGTERM in the middle of a word (recorded as quit, as
the close box does), a store file the user cannot read, a FIFO where a store should be,
hostile sound files and a sound server that never answers."""
import os
import re
import shutil
import signal
import socket
import stat
import struct
import subprocess
import sys
import tempfile

import atspi
from xsession import Session, read, second_copy_exit_code, second_copy_hands_over, unscramble
from titles import MAIN, GAME

NOBODY = 65534


def new_player_plays_one_word(session):
    """Creates "ann", logs in and plays one word to its end; returns the game window's accessible."""
    app, game = atspi.new_player_game(session, "ann", "annpass1")
    session.type("etaoinshrdlucmfwypvbgkqjxz")  # won, or lost at the tenth wrong guess
    atspi.wait_until(lambda: game.description.endswith(("You won.", "You lost.")), "the end of the word", 10,
                     session)
    return game


STALE = ["game.ini.tmp-Ab12Cd", "player1.ini.bak.tmp"]  # what an interrupted save leaves
FOREIGN = "game.ini.tmp-mine"  # not a name the game makes: the user's own file


def leave_temp_files(folder):
    for name in STALE + [FOREIGN]:
        with open(os.path.join(folder, name), "wb") as handle:
            handle.write(b"half")


def second_copy_refused(session):
    session.wait_for(MAIN, 30)
    names = os.listdir(session.folder)
    assert not set(STALE) & set(names), "the start removes stale temp files: %r" % names
    assert FOREIGN in names, "the start keeps files it did not make"
    # A temp file that appears while the first copy runs is not the second copy's to remove.
    leave_temp_files(session.folder)
    before = sorted(os.listdir(session.folder))
    # A copy that cannot reach the running one (another runtime folder, as on another machine
    # sharing the folder) says that it runs and ends.
    elsewhere = tempfile.mkdtemp(prefix="gallowsby-e2e-run-")
    try:
        code = second_copy_exit_code(session, {"XDG_RUNTIME_DIR": elsewhere})
    finally:
        shutil.rmtree(elsewhere, ignore_errors=True)
    assert code == 1, "the second copy ended with %d" % code
    # A copy in the same session brings the running copy's window to the front instead.
    second_copy_hands_over(session, MAIN)
    assert session.game.poll() is None, "the first copy still runs"
    assert sorted(os.listdir(session.folder)) == before, "the second copy wrote nothing"
    session.close_window(session.wait_for(MAIN, 10))
    assert session.wait_exit() == 0
    assert read(os.path.join(session.folder, "game.ini")) == b"\r\n"


def first_word_on_disk(session):
    """A new player's first word played to its end and saved at once, before any shutdown."""
    new_player_plays_one_word(session)
    game_file = os.path.join(session.folder, "game.ini")
    atspi.wait_until(lambda: os.path.exists(game_file) and b";ann;" in read(game_file),
                     "the finished game on disk at once", 5, session)


def sigterm_after_a_game_saves(session):
    first_word_on_disk(session)
    session.game.send_signal(signal.SIGTERM)
    code = session.wait_exit(30)
    assert code == 0, "exit code %d" % code
    players = unscramble(read(os.path.join(session.folder, "player1.ini")))
    assert players.startswith(b"ann;"), "SIGTERM ran the normal save: %r" % players
    assert unscramble(read(os.path.join(session.folder, "stats1.ini"))).startswith(b"ann;")
    assert os.path.isfile(os.path.join(session.folder, "words", "words.txt"))


FRESH_BOARD = re.compile(r"^_( (_|space))*\. 0 of 10 wrong guesses\.$")
STATS_FIELDS = 22
GAMES_CANCELLED = 3  # Player, HostNumber, GamesCompleted, GamesCancelled, ...


def stores(folder):
    """The roster, statistics and games files as lists of records (lists of fields)."""
    def records(text, fields):
        values = text.rstrip(b"\r\n").split(b";")
        return [values[i:i + fields] for i in range(0, len(values) - fields + 1, fields)]

    def content(name):
        path = os.path.join(folder, name)
        return read(path) if os.path.exists(path) else b""

    players = records(unscramble(content("player1.ini")), 5)
    stats = records(unscramble(content("stats1.ini")), STATS_FIELDS)
    games = records(content("game.ini"), 4)
    return players, stats, games


def killed_after_a_new_players_first_word(session):
    first_word_on_disk(session)
    session.game.kill()  # SIGKILL: no handler runs, nothing more is written
    session.game.wait()
    players, stats, games = stores(session.folder)
    assert [p[0] for p in players] == [b"ann"], "the new player is on disk with his game: %r" % players
    assert [s[0] for s in stats] == [b"ann"], stats
    assert [(g[2], g[3]) for g in games] in ([(b"ann", b"W")], [(b"ann", b"L")]), games


def sigterm_during_a_word_records_the_quit(session):
    app, game = atspi.new_player_game(session, "ann", "annpass1")
    atspi.wait_until(lambda: FRESH_BOARD.match(game.description), "a fresh board", 10, session)
    session.type("e")
    atspi.wait_until(lambda: not FRESH_BOARD.match(game.description), "the guess taken", 10, session)
    session.game.send_signal(signal.SIGTERM)
    code = session.wait_exit(30)
    assert code == 0, "exit code %d" % code
    players, stats, games = stores(session.folder)
    assert [p[0] for p in players] == [b"ann"], players
    assert len(games) == 1 and games[0][2:] == [b"ann", b"quit"], "the quit record: %r" % games
    assert len(stats) == 1 and stats[0][GAMES_CANCELLED] == b"1", "GamesCancelled: %r" % stats
    assert stats[0][2] == b"0", "no completed game: %r" % stats


def unreadable_store_is_kept(folder_bytes, session):
    session.answer("Error!")  # "Unable to read HMStats settings!" with the file and the reason
    code = session.wait_exit(15)
    assert code == 1, "an end on a store that cannot be read is a failure: exit code %d" % code
    for name, content in folder_bytes.items():
        path = os.path.join(session.folder, name)
        info = os.lstat(path)
        if stat.S_ISREG(info.st_mode):
            assert read(path) == content, name + " changed"
    left = sorted(set(os.listdir(session.folder)) - {"gallowsby.lock"})
    assert left == sorted(folder_bytes), "files were added: %r" % left


def guesses_shown(description):
    """How many guesses a game's description shows: the letters found on the board and the wrong ones."""
    board = description.split(".")[0].split()
    found = {token for token in board if len(token) == 1 and token.isalpha()}
    wrong = re.search(r"(\d+) of 10 wrong guesses", description)
    return len(found) + (int(wrong.group(1)) if wrong else 0)


def hostile_sounds_do_nothing(session):
    game = new_player_plays_one_word(session)
    session.key("Return")  # the next word, with the hostile start sound again
    atspi.wait_until(lambda: " 0 of 10 wrong guesses" in game.description, "the next word", 10, session)
    session.type("ea")
    atspi.wait_until(lambda: guesses_shown(game.description) == 2, "both guesses on the board", 10, session)
    assert session.game.poll() is None, "the program died on a sound file"
    session.close_window(session.wait_for(GAME))
    session.close_window(session.wait_for(MAIN, 10))
    assert session.wait_exit(30) == 0
    games = read(os.path.join(session.folder, "game.ini")).split(b";")
    assert len(games) == 8 and games[7] == b"quit\r\n", games


def stuck_sound_server_does_not_block(session):
    new_player_plays_one_word(session)
    game_file = os.path.join(session.folder, "game.ini")
    atspi.wait_until(lambda: os.path.exists(game_file) and b";ann;" in read(game_file),
                     "the finished game on disk while the sound server hangs", 5, session)
    session.close_window(session.wait_for(GAME, 5))
    session.close_window(session.wait_for(MAIN, 10))
    assert session.wait_exit(30) == 0


def wave(rate, channels, block_align, bits, data):
    fmt = struct.pack("<HHIIHH", 1, channels, rate, rate * block_align, block_align, bits)
    body = b"WAVEfmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def private_sound_server(work):
    """A private PulseAudio with a null sink, so the sound output is really used; None without one."""
    if shutil.which("pulseaudio") is None:
        return None
    runtime = os.path.join(work, "run")
    os.makedirs(runtime, mode=0o700)
    env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=work)
    env.pop("PULSE_SERVER", None)
    subprocess.run(["pulseaudio", "--daemonize=yes", "--exit-idle-time=-1", "-n", "--use-pid-file=yes",
                    "--load=module-null-sink sink_name=test", "--load=module-native-protocol-unix"],
                   env=env, stderr=subprocess.DEVNULL, check=False)
    return env


def as_other_user():
    """The command prefix that runs the program as an ordinary user, and the uid it runs as."""
    if os.geteuid() != 0:
        return [], os.geteuid()
    if shutil.which("setpriv") is None:
        return None, None
    return ["setpriv", "--reuid=%d" % NOBODY, "--regid=%d" % NOBODY, "--clear-groups"], NOBODY


def main():
    program = sys.argv[1]
    results = []

    def check(name, body, **session_args):
        session = None
        try:
            session = Session(program, **session_args)
            body(session)
            results.append((name, None))
        except AssertionError as failure:
            results.append((name, str(failure)))
        finally:
            if session is not None:
                session.close()

    check("second copy", second_copy_refused, prepare=leave_temp_files)
    check("SIGTERM", sigterm_after_a_game_saves)
    check("SIGKILL after a new player's first word", killed_after_a_new_players_first_word)
    check("SIGTERM during a word", sigterm_during_a_word_records_the_quit)

    wrapper, uid = as_other_user()
    if wrapper is None:
        print("SKIP: unreadable store: running as root without setpriv, no ordinary user to try it as")
    else:
        files = {"player1.ini": bytes(b - 7 for b in b"ann;1/1/2026;pw;ACTIVE;Newbie") + b"\r\n",
                 "stats1.ini": b"private\r\n", "game.ini": b"1/1/26;ox;ann;W\r\n"}

        def prepare(folder):
            for name, content in files.items():
                with open(os.path.join(folder, name), "wb") as handle:
                    handle.write(content)
            for path in [os.path.dirname(folder), folder] + [os.path.join(folder, n) for n in files]:
                os.chown(path, uid, uid)
            os.chmod(os.path.join(folder, "stats1.ini"), 0)

        home = tempfile.mkdtemp(prefix="gallowsby-e2e-home-")
        os.chown(home, uid, uid)
        check("unreadable store", lambda s: unreadable_store_is_kept(files, s), prepare=prepare,
              wrapper=wrapper, env={"HOME": home, "XDG_CONFIG_HOME": home, "XDG_RUNTIME_DIR": ""})
        shutil.rmtree(home, ignore_errors=True)

    check("FIFO store", lambda s: unreadable_store_is_kept({"stats1.ini": None}, s),
          prepare=lambda folder: os.mkfifo(os.path.join(folder, "stats1.ini")))

    work = tempfile.mkdtemp(prefix="gallowsby-e2e-pulse-")
    sound_env = private_sound_server(work)

    def hostile(folder):
        sounds = os.path.join(folder, "sounds")
        os.makedirs(sounds)
        odd = wave(22050, 2, 1, 16, b"\x01" * 4001)  # BlockAlign 1 for 16-bit stereo, odd length
        for name, content in {"START_GAME.wav": wave(40, 1, 2, 16, b"\x10" * 4000),
                              "WIN_GAME.wav": wave(1, 1, 2, 16, b"\x10" * 400),
                              "LOSS_GAME.wav": odd, "CORRECT_LETTER.wav": odd, "WRONG_LETTER1.wav": odd}.items():
            with open(os.path.join(sounds, name), "wb") as handle:
                handle.write(content)

    env = {k: sound_env[k] for k in ("XDG_RUNTIME_DIR",)} if sound_env else {}
    try:
        check("hostile sounds", hostile_sounds_do_nothing, prepare=hostile, env=env)
    finally:
        if sound_env:
            subprocess.run(["pulseaudio", "--kill"], env=sound_env, stderr=subprocess.DEVNULL, check=False)
        shutil.rmtree(work, ignore_errors=True)

    # A sound server that takes the connection and never answers: the game goes on silently.
    stuck_dir = tempfile.mkdtemp(prefix="gallowsby-e2e-stuck-")
    stuck = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    stuck.bind(os.path.join(stuck_dir, "native"))
    stuck.listen(64)
    try:
        check("stuck sound server", stuck_sound_server_does_not_block,
              env={"PULSE_SERVER": "unix:" + os.path.join(stuck_dir, "native")})
    finally:
        stuck.close()
        shutil.rmtree(stuck_dir, ignore_errors=True)

    failed = [(name, why) for name, why in results if why]
    for name, why in failed:
        print("FAIL: %s: %s" % (name, why))
    print("%d passed, %d failed" % (len(results) - len(failed), len(failed)))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
