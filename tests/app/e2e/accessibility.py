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
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from words import CATEGORIES, WORDS

vx, vy, W, H = (int(a) for a in sys.argv[1:5])
layout = {}
with open(sys.argv[5]) as lines:
    for line in lines:
        name, *rect = line.split()
        layout[name] = tuple(int(v) for v in rect)
patience = int(sys.argv[6])

HELP = ("Click on one of the six category buttons to select the words you wish to play. "
        "To Print instructions, press Ctrl and P. To view instructions, press F1. To Exit, press Alt and F4.")
HEADINGS = ["Introduction to VERBOLANDIA", "Definitions", "Description and Events", "Play Screen",
            "How to Play", "Fonts", "Sounds", "Minimum System Requirements"]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


# What the bus has told since the last look: (event type, source name,
# source description).
events = []


def heard(event):
    try:
        name, description = event.source.name, event.source.description
    except Exception:  # the source may be gone by now
        name = description = None
    events.append((event.type, name, description))


# The notifications the bus has told of, by name.
notices = []


def heard_notice(event):
    try:
        if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
            notices.append(event.source.name)
    except Exception:  # the source may be gone by now
        pass


def focus_told(name, description_start):
    """Whether the bus told of the focus coming to an element of that name
    whose description starts so."""
    return any(t.startswith("focus") and n == name and (d or "").startswith(description_start)
               for t, n, d in events)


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


def shown(view):
    """The screen shown: the view's one child, which holds its elements."""
    kids = [c for c in view if c is not None]
    return kids[0] if len(kids) == 1 else None


def children(view):
    return [c for c in shown(view) or [] if c is not None]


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


SEND_KEYS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib", "send-keys.sh")


def key(name):
    """Types the key with no modifier but those named (lib/send-keys.sh)."""
    subprocess.run(["bash", SEND_KEYS, name], check=True)


def screen(view, name, count=None):
    pane = shown(view)
    return pane is not None and pane.name == name and (count is None or len(children(view)) == count)


def focused_elements(view):
    """The names of the screen's pane and elements that say they have the focus."""
    pane = shown(view)
    return [a.name for a in [pane] + children(view) if pyatspi.STATE_FOCUSED in states(a)]


def find(acc, role, name, depth=6):
    """The first descendant of that role and name, depth first."""
    if depth == 0 or acc is None:
        return None
    for child in acc:
        if child is None:
            continue
        if child.getRole() == role and child.name == name:
            return child
        found = find(child, role, name, depth - 1)
        if found is not None:
            return found
    return None


def menu_item(name):
    return find(application(), pyatspi.ROLE_MENU_ITEM, name)


def dialog():
    for window in application() or []:
        if window is not None and window.getRole() == pyatspi.ROLE_DIALOG:
            return window
    return None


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
    check(kids[9].description == "The font of the game's words", f"the face name is described {kids[9].description!r}")
    x, y, w, h = extents(kids[9])
    check(x >= vx + (11 * W) // 12 - 2 and y <= vy + 3, f"the face name stands at {x},{y}, not at the top right")


def check_menu_items():
    """The menus' items as a reader reads them: each name as the menu draws
    it, without the tab of the shortcut's column, the shortcut as the key
    binding; the sound in use checked and unavailable (Beep at start)."""
    for name, binding in [("Print...", "p;;<Control>p"), ("Exit", "x;;"), ("Applause", ";;"), ("Beep", ";;"),
                          ("About Verbolandia...", "a;;")]:
        item = menu_item(name)
        check(item is not None, f"no menu item named {name!r}")
        got = item.queryAction().getKeyBinding(0)
        check(got == binding, f"{name}: key binding {got!r}, not {binding!r}")
    names = [c.name for c in find(application(), pyatspi.ROLE_MENU, "File") or []]
    check(all("\t" not in n for n in names), f"File's items are named {names}")
    for name, in_use in [("Applause", False), ("Beep", True)]:
        s = states(menu_item(name))
        check((pyatspi.STATE_CHECKED in s) == in_use, f"{name}: checked is {pyatspi.STATE_CHECKED in s}")
        check((pyatspi.STATE_SENSITIVE in s) != in_use, f"{name}: sensitive is {pyatspi.STATE_SENSITIVE in s}")


def press_right_with_about(view, right, spanish):
    """Presses the right choice over the bus, and at once, while its applause
    is waited for, Help > About over the bus: the box opens once the answer
    is handled, with the next word on the screen."""
    del notices[:]
    press(menu_item("Applause"))
    pump_until(lambda: pyatspi.STATE_CHECKED in states(menu_item("Applause")), 20, "Applause checked")
    # The choice is told in words, as a notification of the window.
    pump_until(lambda: "Applause is now the sound of a right answer." in notices, 20,
               "notification of the choice of Applause")
    check(pyatspi.STATE_CHECKED not in states(menu_item("Beep")), "Beep still checked after Applause")
    right_button = [c for c in children(view) if c.name == right][0]
    about = menu_item("About Verbolandia...")
    press(right_button)
    press(about)
    pump_until(lambda: dialog() is not None, 20, "About box after the right answer")
    word_then = children(view)[2].name if screen(view, "Play", 6) else None
    check(word_then not in (None, spanish), f"the About box came with {word_then!r} shown: in the middle of the answer")
    press(find(dialog(), pyatspi.ROLE_PUSH_BUTTON, "OK"))
    pump_until(lambda: dialog() is None, 20, "About box closed")
    # The focus back on the game tells the screen as it is: the word shown,
    # and no "Right." of the answer given before the box opened.
    pump_until(lambda: focus_told("Play", f"Points: 4. {children(view)[1].name}. {word_then}. "), 20,
               f"focus on the screen saying {word_then} as it is after the About box closed")
    press(menu_item("Beep"))
    pump_until(lambda: pyatspi.STATE_CHECKED in states(menu_item("Beep")), 20, "Beep checked")


def press_right_then_click_next_category(view, right, k):
    """Presses the fifth word's right choice over the bus; while its applause
    is waited for, clicks category k + 1 with the mouse (the window system
    holds the click), then presses Help > About over the bus. They are
    handled in the order they were made: the click chooses the category, and
    the About box opens on its Play screen."""
    press(menu_item("Applause"))
    pump_until(lambda: pyatspi.STATE_CHECKED in states(menu_item("Applause")), 20, "Applause checked")
    about = menu_item("About Verbolandia...")
    press([c for c in children(view) if c.name == right][0])
    left, top, right_edge, bottom = layout[f"categoryOval{k + 1}"]
    subprocess.run(["xdotool", "mousemove", str(vx + (left + right_edge) // 2), str(vy + (top + bottom) // 2),
                    "click", "1"], check=True)
    press(about)
    pump_until(lambda: dialog() is not None, 20, "About box after the right answer and the click")
    check(screen(view, "Play", 6) and children(view)[1].name == CATEGORIES[k + 1],
          "the About box came before the click made during the applause was handled")
    press(find(dialog(), pyatspi.ROLE_PUSH_BUTTON, "OK"))
    pump_until(lambda: dialog() is None, 20, "About box closed")
    press(menu_item("Beep"))
    pump_until(lambda: pyatspi.STATE_CHECKED in states(menu_item("Beep")), 20, "Beep checked")


def play_category(view, k, wrong_first_word, about_first_word=False, click_next_at_the_end=False, chosen=False):
    """Plays category k by presses; a wrong choice first on the first
    wrong_first_word words. With chosen, its Play screen is already shown."""
    if not chosen:
        pump_until(lambda: screen(view, "Menu", 10), 20, "Menu to choose from")
        del events[:]
        press(children(view)[1 + k])
        pump_until(lambda: screen(view, "Play", 6), 20, f"Play screen after pressing {CATEGORIES[k]}")
        check(any(t.startswith("object:children-changed") for t, _, _ in events),
              "no children-changed for the Play screen")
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
            pump_until(lambda: screen(view, "Play", 6) and children(view)[0].name == "Points: 2", 20,
                       f"'Points: 2' after {wrong} for {spanish}")
            pump_until(lambda: focus_told("Play", "Points: 2. "), 20, "focus on the screen saying 'Points: 2'")
            check(children(view)[2].name == spanish, "a wrong answer left the word")
        del events[:]
        if word == 0 and about_first_word:
            press_right_with_about(view, right, spanish)
        elif word == 4 and click_next_at_the_end:
            press_right_then_click_next_category(view, right, k)
            return
        else:
            press([c for c in children(view) if c.name == right][0])
        if word < 4:
            pump_until(lambda: screen(view, "Play", 6) and children(view)[2].name != spanish, 20,
                       f"new word after {right} for {spanish}")
            new_word = children(view)[2].name
            pump_until(lambda: focus_told("Play", f"Right. Points: 4. {CATEGORIES[k]}. {new_word}. "), 20,
                       f"focus on the screen saying the new word {new_word}")
    pump_until(lambda: screen(view, "Menu", 10), 20, f"Menu after the fifth word of {CATEGORIES[k]}")


def tab_to(view, name):
    """Tab over the window system until the button of that name has the focus."""
    for _ in range(8):
        del events[:]
        key("Tab")
        pump_until(lambda: any(t.startswith("focus") for t, _, _ in events), 20, "focus event after Tab")
        focused = focused_elements(view)
        check(len(focused) == 1, f"after Tab {focused} say they have the focus")
        if focused == [name]:
            return
    raise Failure(f"Tab never reached {name}")


def play_category_by_keys(view, k):
    """Plays category k with Tab and Return alone, each answer right."""
    pump_until(lambda: screen(view, "Menu", 10), 20, "Menu to choose from")
    tab_to(view, CATEGORIES[k])
    key("Return")
    pump_until(lambda: screen(view, "Play", 6), 20, f"Play screen after Return on {CATEGORIES[k]}")
    for word in range(5):
        spanish = children(view)[2].name
        check(focused_elements(view) == ["Play"], f"a new word's focus is on {focused_elements(view)}")
        tab_to(view, WORDS[spanish][0])
        key("Return")
        if word < 4:
            pump_until(lambda: screen(view, "Play", 6) and children(view)[2].name != spanish, 20,
                       f"new word after Return on {WORDS[spanish][0]}")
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
    pyatspi.Registry.registerEventListener(heard_notice, "object:state-changed:showing")

    start = "Total Score is: 0 For: 0 Categories."
    check_menu(view, set(), start)
    check_menu_items()
    page_count = read_instructions(view)
    check_menu(view, set(), start)

    play_category(view, 0, 1)
    check_menu(view, {0}, "Total Score is: 18 For: 1 Categories. Average is: 18 (out of 20).")
    play_category_by_keys(view, 1)
    play_category(view, 2, 0, about_first_word=True)
    play_category(view, 3, 0, click_next_at_the_end=True)
    play_category(view, 4, 0, chosen=True)
    play_category(view, 5, 0)
    check_menu(view, set(range(6)), "Total Score is: 118 For: 6 Categories. Average is: 20 (out of 20)."
               " To play again, press the Home key.")

    del events[:]
    key("Home")
    pump_until(lambda: pyatspi.STATE_ENABLED in states(children(view)[1]), 20, "new game after Home")
    check_menu(view, set(), start)
    pyatspi.Registry.deregisterEventListener(heard, *listener_types)
    pyatspi.Registry.deregisterEventListener(heard_notice, "object:state-changed:showing")
    print(f"read {page_count} Instructions pages, the menus' items and the choice of a sound, played six"
          " categories by presses and keys, About held behind a right answer, and Home's new game")


try:
    main()
except Failure as failure:
    print("FAIL:", failure, file=sys.stderr)
    sys.exit(1)
