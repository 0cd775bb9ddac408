#!/usr/bin/env python3
"""Starts the real program in a real X server, waits for the main window, closes it the way a
window manager does (WM_DELETE_WINDOW) and checks the four store files it wrote."""
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, protocol

MAIN_TITLE = " Gallowsby 2003 Version"


def start_xvfb():
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
        pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    number = b""
    with os.fdopen(read_fd, "rb") as pipe:
        while not number.endswith(b"\n"):
            chunk = pipe.read(1)
            if not chunk:
                raise RuntimeError("Xvfb did not start")
            number += chunk
    return server, ":" + number.decode().strip()


def window_title(disp, window):
    net_name = disp.intern_atom("_NET_WM_NAME")
    utf8 = disp.intern_atom("UTF8_STRING")
    prop = window.get_full_property(net_name, utf8)
    if prop is not None:
        value = prop.value
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
    name = window.get_wm_name()
    return name if isinstance(name, str) else None


def find_window(disp, title):
    pending = [disp.screen().root]
    while pending:
        window = pending.pop()
        try:
            if window_title(disp, window) == title and window.get_attributes().map_state == X.IsViewable:
                return window
            pending.extend(window.query_tree().children)
        except Exception:  # a window that went away while we looked
            continue
    return None


def close_window(disp, window):
    protocols = disp.intern_atom("WM_PROTOCOLS")
    delete = disp.intern_atom("WM_DELETE_WINDOW")
    event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                         data=(32, [delete, X.CurrentTime, 0, 0, 0]))
    window.send_event(event, event_mask=X.NoEventMask)
    disp.flush()


def check(condition, message):
    if not condition:
        print("FAIL: " + message)
        sys.exit(1)


def main():
    program = sys.argv[1]
    server, disp_name = start_xvfb()
    data_home = tempfile.mkdtemp(prefix="gallowsby-e2e-")
    env = dict(os.environ, DISPLAY=disp_name, XDG_DATA_HOME=data_home, QT_QPA_PLATFORM="xcb")
    env.pop("WAYLAND_DISPLAY", None)
    game = None
    try:
        game = subprocess.Popen([program], env=env)
        disp = display.Display(disp_name)
        window = None
        deadline = time.time() + 30
        while window is None and time.time() < deadline:
            check(game.poll() is None, "the program ended before its main window showed")
            window = find_window(disp, MAIN_TITLE)
            time.sleep(0.2)
        check(window is not None, "no main window within 30 s")
        close_window(disp, window)
        try:
            code = game.wait(timeout=30)
        except subprocess.TimeoutExpired:
            check(False, "the program did not end within 30 s of closing its main window")
        check(code == 0, "exit code %d" % code)

        folder = os.path.join(data_home, "Gallowsby")
        files = ["player1.ini", "stats1.ini", "game.ini", os.path.join("words", "words.txt")]
        for name in files:
            path = os.path.join(folder, name)
            check(os.path.isfile(path), name + " was not written")
            with open(path, "rb") as handle:
                content = handle.read()
            check(content.endswith(b"\r\n"), name + " does not end with CR LF")
        with open(os.path.join(folder, "game.ini"), "rb") as handle:
            check(handle.read() == b"\r\n", "game.ini of a fresh install holds no games")
        print("1 passed, 0 failed")
    finally:
        if game is not None and game.poll() is None:
            game.kill()
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
