"""A real X server (Xvfb) and the real program, driven through XTEST as a person would."""
import os
import shutil
import subprocess
import tempfile
import time
import zlib

from Xlib import X, XK, Xatom, display, protocol
from Xlib.ext import xtest


def start_xvfb(screen="1280x1024"):
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", screen + "x24", "-nolisten", "tcp"],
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


class Session:
    def __init__(self, program, env=None, files=None, prepare=None, wrapper=(), arguments=(), screen="1280x1024",
                 resources=None, window_manager=False):
        """env: variables to set (None as a value removes one); files: {path below the data folder:
        bytes} written before the program starts; prepare(folder) does anything else there first;
        wrapper runs the program through another command (as another user); arguments follow the
        program's name. screen: the X screen's size in pixels; resources: the desktop's X resources
        ({"Xft.dpi": 120}, as a desktop scaled by 125 % sets them); window_manager: openbox frames,
        places and focuses the windows from the start, as on a desktop."""
        self.game = None
        self.manager = None
        self.arguments = list(arguments)
        self.resources = resources or {}
        # Qt takes Xft.dpi over 96 as the pixel ratio of the screen; its accessibility bridge gives
        # places in pixels of 96 dpi.
        self.pixel_ratio = max(96, int(self.resources.get("Xft.dpi", 96))) / 96
        self.window_manager = window_manager
        self.server, self.name = start_xvfb(screen)
        self.program = program
        self.root = tempfile.mkdtemp(prefix="gallowsby-e2e-")
        try:
            self._set_up(env, files, prepare, wrapper)
        except BaseException:
            self.close()  # a failed start leaves no X server or folder behind
            raise

    def _set_up(self, env, files, prepare, wrapper):
        os.chmod(self.root, 0o755)  # another user may need to reach the data folder
        self.data_home = os.path.join(self.root, "data")
        self.config_home = os.path.join(self.root, "config")
        homes = self.private_homes()
        for relative, content in (files or {}).items():
            path = os.path.join(self.folder, relative)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "wb") as handle:
                handle.write(content)
        if prepare is not None:
            os.makedirs(self.folder, exist_ok=True)
            prepare(self.folder)
        # Accessibility on, for the tests that find controls as a screen reader does; the test runs on
        # a private D-Bus session (dbus-run-session), so nothing reaches the desktop's own bus.
        merged = dict(os.environ, DISPLAY=self.name, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                      **homes)
        merged.pop("WAYLAND_DISPLAY", None)
        for key, value in (env or {}).items():
            if value is None:
                merged.pop(key, None)
            else:
                merged[key] = value
        self.env = merged
        self.wrapper = list(wrapper)
        self.disp = display.Display(self.name)
        if self.resources:
            text = "".join("%s:\t%s\n" % item for item in self.resources.items())
            self.disp.screen().root.change_property(Xatom.RESOURCE_MANAGER, Xatom.STRING, 8, text.encode())
            self.disp.sync()
        if self.window_manager:
            self.start_window_manager()
        self.game = self.start()

    def start_window_manager(self):
        """openbox on the display, once it has taken over: it names itself on the root window."""
        self.manager = subprocess.Popen(["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        check = self.disp.intern_atom("_NET_SUPPORTING_WM_CHECK")
        deadline = time.time() + 15
        while self.disp.screen().root.get_full_property(check, Xatom.WINDOW) is None:
            if self.manager.poll() is not None or time.time() > deadline:
                raise AssertionError("openbox did not start")
            time.sleep(0.05)

    def private_homes(self):
        """A home and XDG folders of the session's own: the program never sees the user's files."""
        homes = {"HOME": "home", "XDG_CONFIG_HOME": "config", "XDG_DATA_HOME": "data",
                 "XDG_CACHE_HOME": "cache", "XDG_STATE_HOME": "state"}
        for name in homes.values():
            os.makedirs(os.path.join(self.root, name))
        return {variable: os.path.join(self.root, name) for variable, name in homes.items()}

    def start(self, env=None):
        """Starts (another copy of) the program on this session's display and data folder; env
        changes some of the session's variables for this copy."""
        return subprocess.Popen(self.wrapper + [self.program] + self.arguments, env=dict(self.env, **(env or {})))

    @property
    def folder(self):
        return os.path.join(self.data_home, "Gallowsby")

    def close(self):
        try:
            if self.game is not None and self.game.poll() is None:
                self.game.kill()
                self.game.wait()
        finally:
            if self.manager is not None:
                self.manager.terminate()
                self.manager.wait()
            self.server.terminate()
            self.server.wait()
            shutil.rmtree(self.root, ignore_errors=True)

    def title(self, window):
        prop = window.get_full_property(self.disp.intern_atom("_NET_WM_NAME"), self.disp.intern_atom("UTF8_STRING"))
        if prop is not None:
            value = prop.value
            return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
        name = window.get_wm_name()
        return name if isinstance(name, str) else None

    def find_all(self, title):
        """Every window with this title that is shown."""
        found = []
        pending = [self.disp.screen().root]
        while pending:
            window = pending.pop()
            try:
                if self.title(window) == title and window.get_attributes().map_state == X.IsViewable:
                    found.append(window)
                pending.extend(window.query_tree().children)
            except Exception:  # a window that went away while we looked
                continue
        return found

    def find(self, title):
        found = self.find_all(title)
        return found[0] if found else None

    def has_focus(self, window):
        """Whether the keyboard focus is on the window or on a window inside it."""
        root = self.disp.screen().root
        current = self.disp.get_input_focus().focus
        while isinstance(current, type(root)) and current != root:
            if current == window:
                return True
            current = current.query_tree().parent
        return False

    def wait_for(self, title, seconds=15, focused=False):
        """The shown window with this title. With focused, once it holds the keyboard focus too: a
        window that opens modal (a message box, a dialog) takes it as it opens, and keys sent before
        would go elsewhere. Other windows get the focus only from focus(): the bare X server has no
        window manager to give it."""
        deadline = time.time() + seconds
        window = None
        while True:
            if self.game.poll() is not None:
                raise AssertionError("the program ended while waiting for %r" % title)
            try:
                window = self.find(title)
                if window is not None and (not focused or self.has_focus(window)):
                    return window
            except Exception:  # a window that went away while we looked
                window = None
            if time.time() > deadline:
                break
            time.sleep(0.05)
        if window is not None:
            raise AssertionError("window %r did not take the keyboard focus within %d s" % (title, seconds))
        raise AssertionError("no window %r within %d s" % (title, seconds))

    def wait_gone(self, title, seconds=15):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if self.find(title) is None:
                return
            time.sleep(0.15)
        raise AssertionError("window %r is still open" % title)

    def answer(self, title):
        """Answers a message box with its default button."""
        self.wait_for(title, 10, focused=True)
        self.key("Return")
        self.wait_gone(title)

    def focus(self, title, seconds=15):
        """Gives a window the keyboard focus, as a window manager does with a window that opens or
        comes back (the bare X server of the tests has none)."""
        window = self.wait_for(title, seconds)
        window.set_input_focus(X.RevertToParent, X.CurrentTime)
        self.disp.sync()
        assert self.has_focus(window), "window %r did not take the keyboard focus" % title
        return window

    def origin(self, window):
        coords = window.translate_coords(self.disp.screen().root, 0, 0)
        return -coords.x, -coords.y

    def click(self, window, x, y):
        ox, oy = self.origin(window)
        self.click_at(ox + x, oy + y)
        time.sleep(0.15)

    def click_at(self, x, y):
        """A click at a place on the screen."""
        xtest.fake_input(self.disp, X.MotionNotify, x=x, y=y)
        self.disp.sync()
        time.sleep(0.05)
        xtest.fake_input(self.disp, X.ButtonPress, 1)
        xtest.fake_input(self.disp, X.ButtonRelease, 1)
        self.disp.sync()
        time.sleep(0.1)

    def key(self, name, control=False):
        keysym = XK.string_to_keysym(name)
        code = self.disp.keysym_to_keycode(keysym)
        shifted = name.isupper() or name in "_!\"#$%&()*+:<>?@^{|}~"
        shift = self.disp.keysym_to_keycode(XK.string_to_keysym("Shift_L"))
        ctrl = self.disp.keysym_to_keycode(XK.string_to_keysym("Control_L"))
        held = ([shift] if shifted else []) + ([ctrl] if control else [])
        for modifier in held:
            xtest.fake_input(self.disp, X.KeyPress, modifier)
        xtest.fake_input(self.disp, X.KeyPress, code)
        xtest.fake_input(self.disp, X.KeyRelease, code)
        for modifier in reversed(held):
            xtest.fake_input(self.disp, X.KeyRelease, modifier)
        self.disp.sync()
        time.sleep(0.06)

    def type(self, text):
        names = {"_": "underscore", "-": "minus", " ": "space"}
        for ch in text:
            self.key(names.get(ch, ch))

    def keysym(self, name):
        """Types the character of a keysym the keyboard map may lack (eacute), as xdotool does."""
        subprocess.run(["xdotool", "key", name], env=dict(os.environ, DISPLAY=self.name), check=True)

    def frame(self, window):
        """The window's outer rectangle on the screen (x, y, width, height): its window manager's
        frame, title bar and borders included, or the window itself where nothing frames it."""
        root = self.disp.screen().root
        outer = window
        while True:
            parent = outer.query_tree().parent
            if parent == root:
                break
            outer = parent
        geometry = outer.get_geometry()
        x, y = self.origin(outer)
        border = geometry.border_width
        return x - border, y - border, geometry.width + 2 * border, geometry.height + 2 * border

    def screen_size(self):
        screen = self.disp.screen()
        return screen.width_in_pixels, screen.height_in_pixels

    def grab(self, window):
        """The window's pixels as rows of (red, green, blue)."""
        geometry = window.get_geometry()
        image = window.get_image(0, 0, geometry.width, geometry.height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data if isinstance(image.data, bytes) else image.data.encode("latin-1")
        stride = len(data) // geometry.height
        return [[(data[y * stride + 4 * x + 2], data[y * stride + 4 * x + 1], data[y * stride + 4 * x])
                 for x in range(geometry.width)] for y in range(geometry.height)]

    def save_screen(self, path):
        """The whole screen as a PNG file, frames and all, for a person to look at."""
        width, height = self.screen_size()
        image = self.disp.screen().root.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data if isinstance(image.data, bytes) else image.data.encode("latin-1")
        stride = len(data) // height
        rows = bytearray()
        for y in range(height):
            pixels = data[y * stride:y * stride + 4 * width]  # blue, green, red, unused
            row = bytearray(3 * width)
            row[0::3], row[1::3], row[2::3] = pixels[2::4], pixels[1::4], pixels[0::4]
            rows += b"\0" + row

        def chunk(kind, body):
            return (len(body).to_bytes(4, "big") + kind + body
                    + zlib.crc32(kind + body).to_bytes(4, "big"))
        header = width.to_bytes(4, "big") + height.to_bytes(4, "big") + bytes([8, 2, 0, 0, 0])
        with open(path, "wb") as handle:
            handle.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows)))
                         + chunk(b"IEND", b""))

    def close_window(self, window):
        """Closes a window the way a window manager does: WM_DELETE_WINDOW."""
        protocols = self.disp.intern_atom("WM_PROTOCOLS")
        delete = self.disp.intern_atom("WM_DELETE_WINDOW")
        event = protocol.event.ClientMessage(window=window, client_type=protocols,
                                             data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(event, event_mask=X.NoEventMask)
        self.disp.flush()

    def wait_exit(self, seconds=30):
        return self.game.wait(timeout=seconds)


def run(check, env=None, files=None):
    """Runs check(session) on the program named on the command line; prints the closing line."""
    import sys
    session = None
    try:
        session = Session(sys.argv[1], env, files)
        check(session)
    except AssertionError as failure:
        print("FAIL:", failure)
        return 1
    finally:
        if session is not None:
            session.close()
    print("1 passed, 0 failed")
    return 0


def read(path):
    with open(path, "rb") as handle:
        return handle.read()


def unscramble(raw):
    """The plain text of a scrambled store file."""
    return bytes(b + 7 for b in raw if b not in (0, 9, 10, 13, 32))


def run_checks(program, checks):
    """Runs each check(program) on its own; prints the failures and the closing line; the exit code."""
    failed = 0
    for check in checks:
        try:
            check(program)
        except AssertionError as failure:
            print("FAIL:", check.__name__, failure)
            failed += 1
    print("%d passed, %d failed" % (len(checks) - failed, failed))
    return 1 if failed else 0


class Checks:
    """Named checks, each on a session of its own; report() prints the failures and gives the exit code."""

    def __init__(self, program):
        self.program = program
        self.results = []

    def check(self, name, body, **session_args):
        session = None
        try:
            session = Session(self.program, **session_args)
            body(session)
            self.results.append((name, None))
        except AssertionError as failure:
            self.results.append((name, str(failure)))
        finally:
            if session is not None:
                session.close()

    def report(self):
        failed = [(name, why) for name, why in self.results if why]
        for name, why in failed:
            print("FAIL: %s: %s" % (name, why))
        print("%d passed, %d failed" % (len(self.results) - len(failed), len(failed)))
        return 1 if failed else 0


def second_copy_exit_code(session, env=None):
    """Starts another copy on the session's folder that finds no running copy to hand over to
    (env: another runtime folder), answers its "already running" box, returns its exit code."""
    other = session.start(env)
    try:
        session.answer("Gallowsby")
        return other.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise AssertionError("the second copy kept running")
    finally:
        if other.poll() is None:
            other.kill()


def second_copy_hands_over(session, title):
    """Covers the program's window with another window that takes the keyboard focus, starts another
    copy on the session's folder, and checks that it ended with 0, showing nothing, after bringing
    the running copy's window with this title to the front: above the other window, with the focus."""
    window = session.wait_for(title, 10)
    root = session.disp.screen().root
    geometry = window.get_geometry()
    x, y = session.origin(window)
    cover = root.create_window(x, y, geometry.width, geometry.height, 0, session.disp.screen().root_depth)
    cover.map()
    cover.configure(stack_mode=X.Above)
    session.disp.sync()
    time.sleep(0.2)
    cover.set_input_focus(X.RevertToParent, X.CurrentTime)
    session.disp.sync()
    # A window system event with a fresh time for the program, as the user's start of the second
    # copy gives a desktop: without it the X server would take a focus request stamped with the
    # program's last event time as older than the cover's and ignore it.
    window.change_property(session.disp.intern_atom("_GALLOWSBY_TEST_TICK"), Xatom.CARDINAL, 32, [1])
    session.disp.sync()
    time.sleep(0.2)
    other = session.start()
    try:
        code = other.wait(timeout=15)
    except subprocess.TimeoutExpired:
        raise AssertionError("the second copy kept running")
    finally:
        if other.poll() is None:
            other.kill()
    try:
        assert code == 0, "the second copy ended with %d" % code
        deadline = time.time() + 5
        while True:
            stack = [child.id for child in root.query_tree().children]
            front = stack.index(window.id) > stack.index(cover.id)
            focused = session.disp.get_input_focus().focus == window
            if front and focused:
                return
            if time.time() > deadline:
                raise AssertionError("the running copy's window %r did not come to the front (above: %s, focus: %s)"
                                     % (title, front, focused))
            time.sleep(0.1)
    finally:
        cover.destroy()
        session.disp.sync()
