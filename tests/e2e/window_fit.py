#!/usr/bin/env python3
"""On the real program, in French, under a window manager (openbox) that frames and places the
windows as a desktop does, on the screens in the table below (a 1280x720 screen that the desktop
scales by 125 % or 150 % through Xft.dpi, at the default font and at a 14 pt desktop font):

1. The main, about, help and game windows lie inside the screen, frames and title bars included; the
   game's letter buttons, the N-Z row and the accented letters of the French list among them, lie
   inside its window.
2. The help window's outer size, frame and title bar included, is the layout's 10770 x 8145 twips (at
   the screen's dots per inch, shrunk as the screen needs).

With GALLOWSBY_E2E_SCREENSHOTS set to a folder, each window is saved there as a PNG as it is
checked, for a person to look at."""
import os
import sys
import tempfile
import time

import pyatspi

import atspi
from catalogue import Catalogue
from titles import ABOUT, GAME, HELP, MAIN
from xsession import Checks

FR = Catalogue("fr")
FRENCH = {"LANG": "fr_FR.UTF-8", "LC_ALL": None, "LC_MESSAGES": None, "LANGUAGE": None}
LETTERS = [chr(code) for code in range(ord("N"), ord("Z") + 1)] + ["\u00c9", "\u00c7", "\u0152"]  # É Ç Œ

# name, screen, Xft.dpi, desktop font size (None: Qt's default)
SCREENS = [
    ("at_96_dpi", "1280x1024", 96, None),
    ("1280x720_at_120_dpi", "1280x720", 120, None),
    ("1280x720_at_144_dpi", "1280x720", 144, None),
    ("1280x720_at_120_dpi_14_pt", "1280x720", 120, 14),
]


def twips(session, count):
    """Pixels of the screen for a length in twips, shrunk as the program shrinks its windows on a
    screen of fewer than 1280x720 pixels of 96 dpi."""
    width, height = session.screen_size()
    ratio = session.pixel_ratio
    fit = min(1.0, width / ratio / 1280, height / ratio / 720)
    return count * fit * 96 / 1440 * ratio


def inside_screen(session, window, what):
    width, height = session.screen_size()
    x, y, w, h = session.frame(window)
    assert x >= 0 and y >= 0 and x + w <= width and y + h <= height, \
        "%s, frame included, at %d,%d %dx%d: not inside the %dx%d screen" % (what, x, y, w, h, width, height)


def shot(session, name):
    folder = os.environ.get("GALLOWSBY_E2E_SCREENSHOTS")
    if folder:
        time.sleep(0.5)  # the last paint
        os.makedirs(folder, exist_ok=True)
        session.save_screen(os.path.join(folder, "%s-%s.png" % (session.case, name)))


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x, box.y, box.width, box.height


def within(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def windows_fit(session):
    main_title = FR("gallowsby::frmMain", MAIN)
    main_window = session.wait_for(main_title, 30)
    app = atspi.application(session)
    main = atspi.window(session, app, main_title)
    if session.points is not None:
        with open("/proc/%d/maps" % session.game.pid) as maps:
            assert "qt6ct" in maps.read(), "the program did not take the desktop's font from qt6ct"
    inside_screen(session, main_window, "the main window")
    shot(session, "main")

    about_title = FR("gallowsby::frmAbout", ABOUT)
    atspi.click(session, atspi.control(session, main, FR("gallowsby::frmMain", "About Gallowsby"), "push button"))
    about = session.wait_for(about_title, 10)
    inside_screen(session, about, "the about window")
    shot(session, "about")
    session.close_window(about)
    session.wait_gone(about_title)

    help_title = FR("gallowsby::frmCommonText", HELP)
    atspi.click(session, atspi.control(session, main, FR("gallowsby::frmMain", "Help"), "push button"))
    help_window = session.wait_for(help_title, 10)
    wanted = (twips(session, 10770), twips(session, 8145))
    # A pixel either way; on a scaled screen three of 96 dpi: the program sizes in pixels of 96 dpi,
    # Qt rounds the inside and each side of the frame to the screen's pixels, and at 150 % asks the
    # window manager for sizes in steps of two. The frame alone is 20 or more high.
    slack = 1 if session.pixel_ratio == 1 else 3 * session.pixel_ratio
    atspi.wait_until(lambda: all(abs(size - want) <= slack
                                 for size, want in zip(session.frame(help_window)[2:], wanted)),
                     "the help window at %.0fx%.0f, frame included (it is %dx%d)"
                     % (wanted + tuple(session.frame(help_window)[2:])), 5, session)
    inside_screen(session, help_window, "the help window")
    shot(session, "help")
    session.close_window(help_window)
    session.wait_gone(help_title)

    _, game = atspi.new_player_game(session, "zoe", "zoepass1", FR)
    game_window = session.wait_for(FR("gallowsby::frmGame", GAME), 10)
    inside_screen(session, game_window, "the game window")
    buttons = {node.name: node for node in atspi.find_all(game, "push button")}
    missing = [letter for letter in LETTERS if letter not in buttons]
    assert not missing, "no buttons for %s among %s" % (missing, sorted(buttons))
    outside = [name for name, node in buttons.items() if not within(extents(node), extents(game))]
    assert not outside, "buttons beyond the game window: %s" % outside
    shot(session, "game")
    session.close_window(game_window)
    session.close_window(session.wait_for(main_title, 10))
    assert session.wait_exit() == 0


def main():
    checks = Checks(sys.argv[1])
    with tempfile.TemporaryDirectory(prefix="gallowsby-fonts-") as config:
        for name, screen, dpi, points in SCREENS:
            env = dict(FRENCH)
            if points is not None:
                # The desktop's font through qt6ct, as a desktop's settings give it to Qt programs.
                folder = os.path.join(config, name, "qt6ct")
                os.makedirs(folder)
                with open(os.path.join(folder, "qt6ct.conf"), "w") as conf:
                    conf.write('[Fonts]\ngeneral="DejaVu Sans,%d,-1,5,50,0,0,0,0,0"\n' % points)
                env.update({"QT_QPA_PLATFORMTHEME": "qt6ct", "XDG_CONFIG_HOME": os.path.dirname(folder)})

            def check(session, name=name, points=points):
                session.case, session.points = name, points
                windows_fit(session)
            checks.check(name, check, env=env, screen=screen, resources={"Xft.dpi": dpi}, window_manager=True)
    return checks.report()


if __name__ == "__main__":
    sys.exit(main())
