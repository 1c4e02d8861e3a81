# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Input made while a right answer's applause plays, and the order it acts
in (input-order.sh).

usage: input-order.py VX VY W H LAYOUT_FILE PATIENCE x11|FAKE_INPUT_HELPER
  VX VY W H          the view's place and size on the screen, as the shell found it
  LAYOUT_FILE        layout_dump's lines for W x H
  PATIENCE           how many times the usual bound a wait may last
  x11                clicks and keys through the X server (xdotool), or
  FAKE_INPUT_HELPER  the program that clicks and types through KWin's fake input

The game is read and its menus and buttons are pressed over the
accessibility bus; clicks and keys go through the window system, as a
player's do. Each row of ROWS is made while the applause of a right answer
plays (2.67 s), and is judged afterwards by what the game tells: the
screen, its page or category, the word, and which of Sounds > Applause and
Sounds > Beep is checked. A right answer and what follows it (the points,
the next word or the Menu) come only after the applause; what was made
meanwhile acts after that, in the order it was made, each against the
screen the one before it left. Carried out at once instead, each row ends
elsewhere.
"""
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
injector = sys.argv[7]

# The applause lasts 2.67 s from the moment the game handles the press that
# starts it, which is after the test sends that press. A row, and the look
# that shows nothing has acted yet, must be over well inside it to prove
# anything; 2.4 s leaves the last look a quarter of a second.
APPLAUSE_SECONDS = 2.67
ROW_BOUND_SECONDS = 2.4

# The rows. Each is made during the applause of the word named (1 to 5 of
# the category being played; the fifth word's applause ends the category,
# and the Menu comes back after it). The applause is started by a click on
# the right choice ("click") or by a press of it over the bus ("bus"). What
# the row holds, in the order it is made:
#   ("key", NAME)        a key through the window system
#   ("click", OVAL)      a click at the centre of the game's rectangle OVAL
#   ("command", ITEM)    the Sounds menu's item pressed over the bus
#   ("press", ELEMENT)   a button of the Play screen pressed over the bus:
#                        "spanish" or "choice P" (P from the top, 0 to 2);
#                        a press at the button's place
# and what the game shows once the applause has ended:
#   ("instructions", PAGE) the Instructions at that page
#   ("next word",)         the same category's next word, 4 points on offer
#   ("category", K)        the Play screen of category K, its first word
# and which sound is chosen then ("Applause" or "Beep"). "played" is the
# categories the Menu offers no more after the row (checked with End where
# the row ends on the Instructions).
ROWS = [
    {
        "what": "a command and a bus press on the Spanish word within a category: both wait for the applause, "
                "then Beep is chosen and the next word comes with its 4 points",
        "category": 0, "word": 1, "start": "click",
        "inputs": [("command", "Beep"), ("press", "spanish")],
        # Carried out at once: Beep checked during the applause, and the
        # press on the word cuts the applause short.
        "then": ("next word",), "sound": "Beep",
    },
    {
        "what": "two keys into the fifth word's applause: they act on the Menu that follows it",
        "category": 0, "word": 5, "start": "click",
        "inputs": [("key", "F1"), ("key", "Page_Down")],
        # At once: no key acts on the Play screen, and the Menu would stay.
        "then": ("instructions", 2), "sound": "Applause", "played": {0},
    },
    {
        "what": "a click where a category will stand once the fifth word is done: it chooses that category",
        "category": 1, "word": 5, "start": "bus",
        "inputs": [("click", "categoryOval2")],
        # At once: on the Play screen the place is the Spanish word's, and
        # its pronunciation would cut the applause short; the Menu would stay.
        "then": ("category", 2), "sound": "Applause",
    },
    {
        "what": "a bus press on a choice during the fifth word's applause: a press at its place, on the Menu, "
                "which chooses the category there",
        "category": 2, "word": 5, "start": "click",
        "inputs": [("press", "choice 1")],
        # At once: an answer on the Play screen, right or wrong.
        "then": ("category", 3), "sound": "Applause",
    },
    {
        "what": "a key, a command, a click, a key and a bus press, in that order: F1 opens the Instructions, "
                "so the click and the press that follow it do nothing",
        "category": 3, "word": 5, "start": "click",
        # Had the click come before F1, category 4 would be chosen and F1 do
        # nothing; had the press come first, category 5.
        "inputs": [("key", "F1"), ("command", "Beep"), ("click", "categoryOval4"), ("key", "Page_Down"),
                   ("press", "choice 2")],
        "then": ("instructions", 2), "sound": "Beep", "played": {0, 1, 2, 3},
    },
    {
        "what": "a click, then a key: the click chooses a category, and F1 does nothing on its Play screen",
        "category": 4, "word": 5, "start": "bus",
        "inputs": [("click", "categoryOval5"), ("key", "F1")],
        "then": ("category", 5), "sound": "Applause",
    },
]


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def pump_until(predicate, seconds, what):
    """Serves the bus until predicate() holds; fails after seconds."""
    deadline = time.monotonic() + seconds
    context = GLib.MainContext.default()
    # A wake-up every 20 ms bounds each blocking iteration.
    ticker = GLib.timeout_add(20, lambda: True)
    try:
        while True:
            try:
                if predicate():
                    return
            except Exception:  # an object that went away while it was read
                pass
            if time.monotonic() > deadline:
                raise Failure("no " + (what() if callable(what) else what))
            context.iteration(True)
    finally:
        GLib.source_remove(ticker)


def wait_for(predicate, seconds, what):
    pump_until(predicate, seconds * patience, what)


# Clicks and keys through the window system.
class X11Input:
    KEYS = {"F1": "F1", "Page_Down": "Next", "End": "End", "Tab": "Tab"}

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=True)

    def key(self, name):
        subprocess.run(["xdotool", "key", self.KEYS[name]], check=True)


class KWinInput:
    # evdev codes, linux/input-event-codes.h
    KEYS = {"F1": 59, "Page_Down": 109, "End": 107, "Tab": 15}

    def __init__(self, helper):
        self.helper = subprocess.Popen([helper], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)

    def send(self, line):
        self.helper.stdin.write(line + "\n")
        self.helper.stdin.flush()
        reply = self.helper.stdout.readline().strip()
        check(reply == "ok", f"fake input '{line}': {reply or 'the helper ended'}")

    def click(self, x, y):
        self.send(f"click {x} {y}")

    def key(self, name):
        self.send(f"key {self.KEYS[name]}")


window_system = X11Input() if injector == "x11" else KWinInput(injector)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "Verbolandia":
            return app
    return None


def find_view():
    """The game's view: the pane of the main window that shows one of the
    game's screens (on Wayland the caption the game draws is a pane too)."""
    for frame in application() or []:
        for child in frame or []:
            if child is not None and child.getRole() == pyatspi.ROLE_FILLER \
                    and screen_name(child) in ("Menu", "Play", "Instructions"):
                return child
    return None


def children(view):
    kids = [c for c in view if c is not None]
    return [c for c in kids[0] if c is not None] if len(kids) == 1 else []


def screen_name(view):
    kids = [c for c in view if c is not None]
    return kids[0].name if len(kids) == 1 else None


def find(acc, role, name, depth=6):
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


# The menus' items, looked up once: a search of the tree costs many calls
# over the bus, and a row has little time.
items = {}


def menu_item(name):
    if name not in items:
        item = find(application(), pyatspi.ROLE_MENU_ITEM, name)
        check(item is not None, f"no menu item {name!r} in the tree")
        items[name] = item
    return items[name]


def checked(item_name):
    return pyatspi.STATE_CHECKED in menu_item(item_name).getState().getStates()


def available(acc):
    states = acc.getState().getStates()
    return pyatspi.STATE_ENABLED in states and pyatspi.STATE_SENSITIVE in states


def press(acc):
    action = acc.queryAction()
    check(action.nActions >= 1 and action.getName(0).lower() == "press", f"{acc.name}: no press action")
    action.doAction(0)


def centre(name):
    left, top, right, bottom = layout[name]
    return vx + (left + right) // 2, vy + (top + bottom) // 2


def looks(view):
    """What the game shows, for a failure's message."""
    try:
        name = screen_name(view)
        shown = [c.name for c in children(view)]
        if name == "Menu":
            shown = shown[1:8]
        elif name == "Instructions":
            shown = ["page " + shown[-1]] if shown else shown
        chosen = "Applause" if checked("Applause") else "Beep" if checked("Beep") else "no sound"
        return f"{name} {shown}, {chosen} checked"
    except Exception as error:  # noqa: BLE001 (only for a message)
        return f"(not readable: {error})"


def on_play(view):
    return screen_name(view) == "Play" and len(children(view)) == 6


def choose_sound(name):
    """Sounds > NAME over the bus, outside any wait."""
    if checked(name):
        return
    press(menu_item(name))
    wait_for(lambda: checked(name), 20, f"{name} checked after pressing it")


def choose_category(view, k, by_click):
    wait_for(lambda: screen_name(view) == "Menu" and len(children(view)) == 10, 20, "Menu to choose from")
    if by_click:
        window_system.click(*centre(f"categoryOval{k}"))
    else:
        press(children(view)[1 + k])
    wait_for(lambda: on_play(view) and children(view)[1].name == CATEGORIES[k], 20,
             f"Play screen of {CATEGORIES[k]} after choosing it")


def right_choice(view):
    kids = children(view)
    spanish = kids[2].name
    check(spanish in WORDS, f"{spanish!r} is no Spanish word of the game")
    right = WORDS[spanish][0]
    places = [p for p, c in enumerate(kids[3:]) if c.name == right]
    check(len(places) == 1, f"{spanish}: the choices are {[c.name for c in kids[3:]]}")
    return spanish, places[0], kids[3 + places[0]]


def answer_right(view, word):
    """A right answer over the bus, outside the rows; waits for what follows."""
    spanish, _, button = right_choice(view)
    press(button)
    if word < 5:
        wait_for(lambda: on_play(view) and children(view)[2].name != spanish
                 and children(view)[0].name == "Points: 4", 20, f"the word after {spanish}")
    else:
        wait_for(lambda: screen_name(view) == "Menu", 20, f"the Menu after the fifth word, {spanish}")


def focused(view):
    """The names of the screen's pane and elements that say they have the focus."""
    pane = [c for c in view if c is not None][0]
    return [a.name for a in [pane] + children(view) if pyatspi.STATE_FOCUSED in a.getState().getStates()]


def still_asked(view, spanish):
    """The word is still asked with its first 4 points: nothing has acted."""
    return on_play(view) and children(view)[2].name == spanish and children(view)[0].name == "Points: 4"


def window_system_caught_up(view, spanish, deadline):
    """Tab through the window system, and the tree showing the focus it
    moved: the game has taken every click and key sent before it (they come
    to it in one stream). Tab moves a screen reader's focus even while a
    sound plays, and is no input to the game. A screen that changed
    meanwhile is told by the caller."""
    before = focused(view)
    window_system.key("Tab")
    pump_until(lambda: not still_asked(view, spanish) or focused(view) not in ([], before),
               max(0.0, deadline - time.monotonic()),
               f"focus moved from {before} by Tab within the applause, to show the clicks and keys before it "
               "were taken in time")
    check_nothing_acted(view, spanish)


def check_nothing_acted(view, spanish, still=None):
    check(still_asked(view, spanish) if still is None else still,
          f"while the applause played the screen changed to {looks(view)}: "
          "something was carried out before the right answer was, or the applause did not play")


def make_row(view, row):
    """Starts the applause and makes the row within it; returns the word answered."""
    spanish, place, button = right_choice(view)
    check(children(view)[0].name == "Points: 4", f"{spanish}: {children(view)[0].name} before the row")
    check(checked("Applause"), "Applause is not chosen before the row")
    started = time.monotonic()
    deadline = started + ROW_BOUND_SECONDS
    if row["start"] == "click":
        window_system.click(*centre(f"choiceOval{place}"))
        sent_by_window_system = True
    else:
        press(button)
        sent_by_window_system = False
    kids = children(view)
    for kind, what in row["inputs"]:
        if kind in ("key", "click"):
            if kind == "key":
                window_system.key(what)
            else:
                window_system.click(*centre(what))
            sent_by_window_system = True
            continue
        # Clicks and keys come to the game on another way than the bus's
        # requests: each is taken before a request made after it.
        if sent_by_window_system:
            window_system_caught_up(view, spanish, deadline)
            sent_by_window_system = False
        if kind == "command":
            press(menu_item(what))
        else:
            target = kids[2] if what == "spanish" else kids[3 + int(what.split()[1])]
            press(target)
    if sent_by_window_system:
        window_system_caught_up(view, spanish, deadline)
    # Nothing has acted yet: the word still asked, its points, the sound
    # still the one chosen before. Read before the time is taken, so that
    # what they show was shown within the applause.
    still = still_asked(view, spanish)
    sound_then = checked("Applause")
    took = time.monotonic() - started
    check(took < ROW_BOUND_SECONDS,
          f"the row took {took:.2f} s from the press that started the {APPLAUSE_SECONDS} s applause: too slow "
          "to tell whether it was made within it (a machine too busy for this test)")
    check_nothing_acted(view, spanish, still)
    check(sound_then, f"while the applause played the sound chosen changed: {looks(view)}")
    return spanish, took


def outcome_holds(view, row, spanish):
    then = row["then"]
    if not checked(row["sound"]):
        return False
    if then[0] == "instructions":
        kids = children(view)
        return screen_name(view) == "Instructions" and bool(kids) and kids[-1].name == str(then[1])
    if not on_play(view) or children(view)[0].name != "Points: 4":
        return False
    if then[0] == "next word":
        return children(view)[1].name == CATEGORIES[row["category"]] and children(view)[2].name != spanish
    return children(view)[1].name == CATEGORIES[then[1]]


def lies_within(inner, outer):
    left, top, right, bottom = layout[inner]
    l, t, r, b = layout[outer]
    return l <= left and t <= top and right <= r and bottom <= b


def main():
    # A press over the bus is a press at the button's place. The Play
    # screen's choices stand in the Menu's right column, where categories 1,
    # 3 and 5 stand; the rows that press a choice during the fifth word's
    # applause and expect the category at its place rely on it.
    for p, k in ((1, 3), (2, 5)):
        check(lies_within(f"choiceOval{p}", f"categoryOval{k}"),
              f"choice {p} does not stand where category {k} does: {layout[f'choiceOval{p}']}, "
              f"{layout[f'categoryOval{k}']}")
    wait_for(lambda: find_view() is not None and len(children(find_view())) == 10, 30,
             "view with the Menu's ten elements in the tree")
    view = find_view()

    category = None
    word = 0
    for number, row in enumerate(ROWS, 1):
        if category != row["category"]:
            choose_sound("Beep")
            category = row["category"]
            word = 1
            choose_category(view, category, by_click=category % 2 == 0)
        # The words before the row's go by with the short beep.
        while word < row["word"]:
            choose_sound("Beep")
            answer_right(view, word)
            word += 1
        choose_sound("Applause")
        spanish, took = make_row(view, row)
        wait_for(lambda: outcome_holds(view, row, spanish), 20,
                 lambda: f"{row['then']} with {row['sound']} checked after row {number} ({row['what']}); "
                 f"the game shows {looks(view)}")
        if "played" in row:
            if screen_name(view) != "Menu":
                window_system.key("End")
                wait_for(lambda: screen_name(view) == "Menu" and len(children(view)) == 10, 20, "Menu after End")
            offered = {k for k in range(6) if available(children(view)[1 + k])}
            check(offered == set(range(6)) - row["played"],
                  f"after row {number} the Menu offers {sorted(offered)}, not {sorted(set(range(6)) - row['played'])}")
        print(f"ok: row {number}, made within {took:.2f} s of the press that started the applause of {spanish}: "
              f"{row['what']}")
        if row["then"][0] == "category":
            category, word = row["then"][1], 1
        elif row["then"][0] == "next word":
            word += 1
        else:
            category = None


try:
    main()
except Failure as failure:
    print("FAIL:", failure, file=sys.stderr)
    sys.exit(1)
except Exception as error:  # noqa: BLE001 (a bus call that failed: the game went wrong under it)
    print(f"FAIL: {type(error).__name__}: {error}", file=sys.stderr)
    sys.exit(1)
