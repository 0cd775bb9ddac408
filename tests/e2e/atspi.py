"""The program's controls found as a screen reader finds them: through AT-SPI, on the private D-Bus
session the test runs in (dbus-run-session), by accessible name and role. Waits poll a state with a
time limit instead of sleeping a fixed time."""
import time

import pyatspi
from catalogue import english
from titles import MAIN, GAME, ADD

APPLICATION = "Gallowsby"


def wait_until(check, what, seconds=15, session=None):
    """Polls check() until it returns something true, and returns that."""
    deadline = time.time() + seconds
    while True:
        if session is not None and session.game.poll() is not None:
            raise AssertionError("the program ended while waiting for " + what)
        try:
            found = check()
        except Exception:  # a control that went away while we looked
            found = None
        if found:
            return found
        if time.time() > deadline:
            raise AssertionError("no %s within %d s" % (what, seconds))
        time.sleep(0.1)


def application(session, seconds=30):
    def look():
        desktop = pyatspi.Registry.getDesktop(0)
        for i in range(desktop.childCount):
            try:  # an entry of a program that went away raises: skip it and look at the rest
                app = desktop.getChildAtIndex(i)
                if app is not None and app.name == APPLICATION:
                    return app
            except Exception:
                continue
        return None
    return wait_until(look, "accessible application", seconds, session)


def descendants(node):
    pending = [node]
    while pending:
        current = pending.pop()
        yield current
        try:
            count = current.childCount
        except Exception:
            continue
        for i in reversed(range(count)):
            try:
                child = current.getChildAtIndex(i)
            except Exception:
                continue
            if child is not None:
                pending.append(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def sensitive(node):
    return node.getState().contains(pyatspi.STATE_SENSITIVE)


def focused(node):
    return node.getState().contains(pyatspi.STATE_FOCUSED)


def find(root, name=None, role=None, where=None):
    """The first showing control below root with that name (or name test) and role."""
    for node in descendants(root):
        try:
            node.clear_cache()
            if role is not None and node.getRoleName() != role:
                continue
            if name is not None and not (name(node.name) if callable(name) else node.name == name):
                continue
            if node is not root and not showing(node):
                continue
            if where is not None and not where(node):
                continue
            return node
        except Exception:
            continue
    return None


def find_all(root, role):
    return [node for node in descendants(root) if node.getRoleName() == role and showing(node)]


def showing_window(app, title):
    """The program's showing top-level window with this title, or None."""
    for i in range(app.childCount):
        child = app.getChildAtIndex(i)
        if child is not None and child.name == title and showing(child):
            return child
    return None


def window(session, app, title, seconds=15):
    """A showing top-level window of the program, by its title."""
    return wait_until(lambda: showing_window(app, title), "window %r" % title, seconds, session)


def wait_gone(session, app, title, seconds=15):
    wait_until(lambda: showing_window(app, title) is None, "closing of %r" % title, seconds, session)


def control(session, root, name=None, role=None, where=None, seconds=15):
    what = "control %r (%s)" % (name if not callable(name) else "named so", role)
    return wait_until(lambda: find(root, name, role, where), what, seconds, session)


def press(node):
    """Activates a control through its accessible action, as a screen reader's user does."""
    actions = node.queryAction()
    for i in range(actions.nActions):
        if actions.getName(i) == "Press":
            actions.doAction(i)
            return
    raise AssertionError("%r cannot be pressed" % node.name)


def centre(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def click(session, node):
    """A mouse click in the middle of a control, wherever the layout put it (on a scaled screen,
    in the screen's own pixels)."""
    x, y = centre(node)
    session.click_at(round(x * session.pixel_ratio), round(y * session.pixel_ratio))


def tab_to(session, root, test, what, presses=30):
    """Presses Tab until the focused control passes test (the keyboard alone). After each press it
    waits for the focus to move, so on a busy machine no press goes by unseen."""
    for _ in range(presses):
        before = find(root, where=focused)
        if before is not None and test(before):
            return before
        session.key("Tab")
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and find(root, where=focused) == before:
            time.sleep(0.05)
    raise AssertionError("Tab never reached " + what)


def fill_new_player(session, name, password, tr=english):
    """Types name and password twice into the focused New Player window, confirms, and takes the notice
    (tr gives a text as the program shows it, in its language). Typing waits until the name box has
    the focus: on a busy machine a key sent before would go elsewhere."""
    dialog = window(session, application(session), tr("gallowsby::frmAdd", ADD), 10)
    wait_until(lambda: find(dialog, role="text", where=focused), "the focus in the name box", 15, session)
    session.type(name)
    session.key("Tab")
    session.type(password)
    session.key("Tab")
    session.type(password)
    session.key("Return")  # OK is the default button
    session.answer(tr("Roster", "New Player Added, GO PLAY!"))


def new_player_game(session, name, password, tr=english):
    """On a fresh main screen: creates a player, logs in and returns (application, game window)."""
    session.wait_for(tr("gallowsby::frmMain", MAIN), 30)
    app = application(session)
    main = window(session, app, tr("gallowsby::frmMain", MAIN))
    click(session, control(session, main, tr("gallowsby::frmMain", "Create A Player"), "push button"))
    window(session, app, tr("gallowsby::frmAdd", ADD), 10)
    fill_new_player(session, name, password, tr)
    wait_gone(session, app, tr("gallowsby::frmAdd", ADD))
    return app, log_in(session, app, main, name, password, tr)


def log_in(session, app, main, name, password, tr=english):
    """With the mouse on the main screen: the first player of the list (name), the password, "PLAY A
    GAME"; returns the game window."""
    click(session, control(session, main, role="combo box"))
    session.key("Down")
    session.key("Return")
    wait_until(lambda: find(main, name, "combo box"), name + " chosen", 15, session)
    click(session, control(session, main, tr("gallowsby::frmMain", "Password"), "password text"))
    session.type(password)
    click(session, control(session, main, tr("gallowsby::frmMain", "PLAY A GAME"), "push button"))
    return window(session, app, tr("gallowsby::frmGame", GAME), 30)
