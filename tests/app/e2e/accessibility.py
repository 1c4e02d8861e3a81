# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a screen reader meets it, over AT-SPI (accessibility.sh).

usage: accessibility.py VX VY W H LAYOUT_FILE PATIENCE
  VX VY W H    the view's place and size on the screen, as the shell found it
  LAYOUT_FILE  layout_dump's lines for W x H
  PATIENCE     how many times the usual bound a wait may last

Every wait is for an event of the bus or for the tree to show a state, each
with a bound; none sleeps for a fixed time.
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

vx, vy, W, H = (int(a) for a in sys.argv[1:5])
layout = {}
with open(sys.argv[5]) as lines:
    for line in lines:
        name, *rect = line.split()
        layout[name] = tuple(int(v) for v in rect)
patience = int(sys.argv[6])

# The word table: Spanish word -> (right English word, the two others).
WORDS = {
    "MARTILLO": ("HAMMER", "CROWBAR", "PLIERS"), "TALADRO": ("DRILL", "CLAMP", "SANDER"),
    "SIERRA": ("SAW", "KNIFE", "CUTTER"), "LLAVE": ("WRENCH", "MALLET", "RASP"),
    "FORMON": ("CHISEL", "PUNCH", "REAMER"),
    "ENERO": ("JANUARY", "FEBRUARY", "MARCH"), "ABRIL": ("APRIL", "NOVEMBER", "DECEMBER"),
    "JUNIO": ("JUNE", "JULY", "JANUARY"), "AGOSTO": ("AUGUST", "APRIL", "NOVEMBER"),
    "OCTUBRE": ("OCTOBER", "MAY", "JUNE"),
    "PLAZA": ("SQUARE", "PARK", "MALL"), "AVENIDA": ("AVENUE", "ALLEY", "LANE"),
    "ACERA": ("SIDEWALK", "CURB", "SEWER"), "ESQUINA": ("CORNER", "BUILDING", "STADIUM"),
    "BANDERA": ("FLAG", "STATUE", "GAZEBO"),
    "FRENO": ("BRAKE", "LIGHT", "WINDSHIELD"), "MALETERA": ("TRUNK", "HOOD", "GAS TANK"),
    "ASIENTO": ("SEAT", "ENGINE", "AIR BAG"), "PARACHOQUE": ("BUMPER", "HUB CAP", "SEAT BELT"),
    "LLANTA": ("TIRE", "FENDER", "WHEEL"),
    "RASCACIELOS": ("SKYSCRAPER", "TELESCOPE", "RACE TRACK"), "PUENTE": ("BRIDGE", "TUNNEL", "MALL"),
    "CARRETERA": ("HIGHWAY", "RESERVOIR", "GOLD MINE"), "REPRESA": ("DAM", "CANAL", "RAILROAD"),
    "MUELLE": ("PIER", "BRIDGE", "AIRPORT"),
    "AMANECER": ("DAWN", "DUSK", "DAYTIME"), "MAÑANA": ("MORNING", "NOON", "DAWN"),
    "MEDIODIA": ("NOON", "MIDNIGHT", "DUSK"), "TARDE": ("AFTERNOON", "NIGHT", "MIDNIGHT"),
    "NOCHE": ("NIGHT", "NOON", "DAYTIME"),
}
CATEGORIES = ["TOOLS", "MONTHS", "IN THE CITY", "CAR PARTS", "ENGINEERING", "IN A DAY"]
HELP = ("Click on one of the six category buttons to select the words you wish to play. "
        "To Print instructions, press Ctrl and P. To view instructions, press F1. To Exit, press Alt and F4.")
HEADINGS = ["Introduction to VERBOLANDIA", "Definitions", "Description and Events", "Play Screen",
            "How to Play", "Fonts", "Sounds", "Minimum System Requirements"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# What the bus has told since the last look: (event type, source name).
events = []


def heard(event):
    try:
        name = event.source.name
    except Exception:  # the source may be gone by now
        name = None
    events.append((event.type, name))


def pump_until(predicate, seconds, what):
    """Serves the bus until predicate() holds; fails after seconds x patience."""
    deadline = time.monotonic() + seconds * patience
    context = GLib.MainContext.default()
    # A wake-up every tenth of a second bounds each blocking iteration.
    ticker = GLib.timeout_add(100, lambda: True)
    try:
        while True:
            try:
                if predicate():
                    return
            except Exception:  # an object that went away while it was read
                pass
            if time.monotonic() > deadline:
                raise Failure("no " + what)
            context.iteration(True)
    finally:
        GLib.source_remove(ticker)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Verbolandia":
            return app
    return None


def find_view():
    app = application()
    for frame in app or []:
        for child in frame or []:
            if child is not None and child.getRole() == pyatspi.ROLE_FILLER:
                return child
    return None


def children(view):
    return [c for c in view if c is not None]


def names(view):
    return [c.name for c in children(view)]


def states(acc):
    return set(acc.getState().getStates())


def extents(acc):
    e = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return (e.x, e.y, e.width, e.height)


def check_extents(acc, rect, what):
    left, top, right, bottom = rect
    want = (vx + left, vy + top, right - left, bottom - top)
    got = extents(acc)
    check(all(abs(g - w) <= 2 for g, w in zip(got, want)), f"{what}: extents {got}, the game laid out {want}")


def press(acc):
    action = acc.queryAction()
    check(action.nActions >= 1 and action.getName(0).lower() == "press", f"{acc.name}: no press action")
    action.doAction(0)


def key(name):
    subprocess.run(["xdotool", "key", name], check=True)


def screen(view, name, count=None):
    return view.name == name and (count is None or len(children(view)) == count)


def check_menu(view, played, score_line):
    kids = children(view)
    check(len(kids) == 10, f"the Menu has {len(kids)} children: {names(view)}")
    check(kids[0].name == "VERBOLANDIA" and kids[0].getRole() == pyatspi.ROLE_LABEL, "the Menu's title")
    for k, category in enumerate(CATEGORIES):
        oval = kids[1 + k]
        check(oval.name == category and oval.getRole() == pyatspi.ROLE_PUSH_BUTTON, f"category {k}: {oval.name!r}")
        available = pyatspi.STATE_ENABLED in states(oval) and pyatspi.STATE_SENSITIVE in states(oval)
        check(available == (k not in played), f"{category}: available is {available}, played {sorted(played)}")
        check_extents(oval, layout[f"categoryOval{k}"], category)
    check(kids[7].name == score_line, f"the score line reads {kids[7].name!r}, not {score_line!r}")
    check(kids[8].name == HELP, f"the help text reads {kids[8].name!r}")
    check(kids[9].name != "" and kids[9].getRole() == pyatspi.ROLE_LABEL, "the face name")
    x, y, w, h = extents(kids[9])
    check(x >= vx + (11 * W) // 12 - 2 and y <= vy + 3, f"the face name stands at {x},{y}, not at the top right")


def play_category(view, k, wrong_first_word):
    """Plays category k by presses; a wrong choice first on the first
    wrong_first_word words."""
    pump_until(lambda: screen(view, "Menu", 10), 20, "Menu to choose from")
    del events[:]
    press(children(view)[1 + k])
    pump_until(lambda: screen(view, "Play", 6), 20, f"Play screen after pressing {CATEGORIES[k]}")
    check(any(t.startswith("object:children-changed") for t, _ in events), "no children-changed for the Play screen")
    for word in range(5):
        kids = children(view)
        spanish = kids[2].name
        check(spanish in WORDS, f"{spanish!r} is no Spanish word of the table")
        check(kids[0].name == "Points: 4", f"word {word + 1}: the header reads {kids[0].name!r}")
        check(kids[1].name == CATEGORIES[k], f"the header's category reads {kids[1].name!r}")
        check(kids[2].getRole() == pyatspi.ROLE_PUSH_BUTTON, "the Spanish word is no button")
        check_extents(kids[2], layout["spanishOval"], spanish)
        choices = {c.name: c for c in kids[3:]}
        check(set(choices) == set(WORDS[spanish]), f"{spanish}: the choices are {sorted(choices)}")
        for p, c in enumerate(kids[3:]):
            check_extents(c, layout[f"choiceOval{p}"], c.name)
        right, wrong = WORDS[spanish][0], WORDS[spanish][1]
        if word < wrong_first_word:
            del events[:]
            press(choices[wrong])
            pump_until(lambda: children(view)[0].name == "Points: 2", 20, f"'Points: 2' after {wrong} for {spanish}")
            pump_until(lambda: ("object:property-change:accessible-name", "Points: 2") in events, 20,
                       "name change of the points header on the bus")
            check(view.name == "Play" and children(view)[2].name == spanish, "a wrong answer left the word")
        del events[:]
        press(choices[right])
        if word < 4:
            pump_until(lambda: screen(view, "Play", 6) and children(view)[2].name != spanish, 20,
                       f"new word after {right} for {spanish}")
            new_word = children(view)[2].name
            pump_until(lambda: any(t.startswith("focus") and n == new_word for t, n in events), 20,
                       f"focus on the new word {new_word} on the bus")
    pump_until(lambda: screen(view, "Menu", 10), 20, f"Menu after the fifth word of {CATEGORIES[k]}")


def read_instructions(view):
    key("F1")
    pump_until(lambda: screen(view, "Instructions") and names(view)[-1] == "1", 20, "first Instructions page")
    pages = []
    while True:
        kids = children(view)
        check(all(c.getRole() == pyatspi.ROLE_LABEL for c in kids), "an Instructions element is no text")
        for c in kids[:-1]:
            x, y, w, h = extents(c)
            check(vx <= x < vx + W and vy <= y < vy + H and w > 0, f"line {c.name!r} stands at {x},{y} {w}x{h}")
        tops = [extents(c)[1] for c in kids[:-1]]
        check(tops == sorted(tops), f"page {len(pages) + 1} is not in reading order")
        check_extents(kids[-1], layout["pageNumberBox"], "the page number")
        pages.append([c.name for c in kids[:-1]])
        check(len(pages) <= 20, "more than 20 pages")
        shown = len(pages)
        del events[:]
        key("Next")
        pump_until(lambda: names(view)[-1] != str(shown), 20, f"page after page {shown}")
        if names(view)[-1] == "1":
            break
        check(names(view)[-1] == str(shown + 1), f"Page Down from page {shown} shows page {names(view)[-1]}")
    check(len(pages) > 2, f"only {len(pages)} pages")
    check(pages[0][0] == HEADINGS[0] and pages[0][1].startswith("The object of this game is"),
          f"the first page begins {pages[0][:2]}")
    lines = [line for page in pages for line in page]
    at = [lines.index(h) if h in lines else -1 for h in HEADINGS]
    check(-1 not in at and at == sorted(at), f"the headings stand at lines {at}")
    key("End")
    pump_until(lambda: screen(view, "Menu", 10), 20, "Menu after End")
    return len(pages)


def main():
    pump_until(lambda: find_view() is not None and len(children(find_view())) == 10, 30,
               "view with the Menu's ten elements in the tree")
    view = find_view()
    listener_types = ["object:children-changed", "object:property-change:accessible-name", "focus:",
                      "object:state-changed:focused"]
    pyatspi.Registry.registerEventListener(heard, *listener_types)

    start = "Total Score is:     0  For:     0 Categories.  "
    check_menu(view, set(), start)
    page_count = read_instructions(view)
    check_menu(view, set(), start)

    play_category(view, 0, 1)
    check_menu(view, {0}, "Total Score is:    18  For:     1 Categories.  Average is:    18 (out of 20).")
    for k in range(1, 6):
        play_category(view, k, 0)
    check_menu(view, set(range(6)), "Total Score is:   118  For:     6 Categories.  Average is:    20 (out of 20)."
               "  To play again, press the Home key.")

    del events[:]
    key("Home")
    pump_until(lambda: pyatspi.STATE_ENABLED in states(children(view)[1]), 20, "new game after Home")
    check_menu(view, set(), start)
    pyatspi.Registry.deregisterEventListener(heard, *listener_types)
    print(f"read {page_count} Instructions pages, played six categories by presses, and Home's new game")


try:
    main()
except Failure as failure:
    print("FAIL:", failure, file=sys.stderr)
    sys.exit(1)
