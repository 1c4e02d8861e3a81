# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game played by ear with the screen reader Orca (screen-reader.sh).

usage: screen-reader.py ORCA_LOG PATIENCE
  ORCA_LOG  Orca's debug log, written line by line while Orca runs
  PATIENCE  how many times the usual bound a wait may last

The player hears only what Orca speaks (the log's "SPEECH OUTPUT" lines) and
acts only with keys: Tab to the next button, Return to press it, F1, Page
Down, End and Home. Every screen, answer and score is checked against what
was spoken. Every wait is for a line of the log, with a bound.
"""
import os
import re
import subprocess
import sys
import time

from words import CATEGORIES, WORDS

log_path = sys.argv[1]
patience = int(sys.argv[2])

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'\s*\{")


class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


class Ear:
    """What Orca has spoken, line by line, as it speaks."""

    def __init__(self, path):
        self.log = open(path, encoding="utf-8", errors="replace")
        self.heard = []
        self.partial = ""

    def _read(self):
        chunk = self.log.read()
        if not chunk:
            return False
        self.partial += chunk
        *lines, self.partial = self.partial.split("\n")
        for line in lines:
            spoken = SPOKEN.search(line)
            if spoken:
                self.heard.append(spoken.group(1))
        return True

    def hear(self, predicate, seconds, what):
        """The first line spoken from now on that satisfies predicate; the
        lines before it are passed over. Fails after seconds x patience."""
        deadline = time.monotonic() + seconds * patience
        while True:
            while self.heard:
                line = self.heard.pop(0)
                if predicate(line):
                    return line
            if time.monotonic() > deadline:
                raise Failure(f"Orca did not speak {what}")
            if not self._read():
                # The log grows as Orca speaks; a short pause between reads.
                time.sleep(0.05)

    def forget(self):
        """Passes over everything spoken until now."""
        self._read()
        del self.heard[:]


ear = Ear(log_path)


SEND_KEYS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib", "send-keys.sh")


def key(name):
    """Types the key with no modifier but those named (lib/send-keys.sh)."""
    subprocess.run(["bash", SEND_KEYS, name], check=True)


def score_line(total, played):
    line = f"Total Score is: {total} For: {played} Categories."
    if played > 0:
        line += f" Average is: {(total + played // 2) // played} (out of 20)."
    if played > 5:
        line += " To play again, press the Home key."
    return line


def menu_words(total, played, next_category):
    """What the Menu says: the score line, then the first category still to play."""
    line = score_line(total, played)
    return line + (f" {next_category}." if next_category else "")


# Orca names the role after the button: "push button" in Orca 43 (Debian 12),
# "button" where at-spi2-core calls the role so (Orca 48, Debian 13); Orca 51
# ends the line there, with no period ("TOOLS button").
BUTTON = re.compile(r" (?:push )?button\.?$")
PLAY = re.compile(r"(?:Right\. )?Points: (\d+)\. (.+?)\. ([A-ZÑ]+)\. (.+), (.+), (.+)\.$")


def hear_play(category, points, right_before):
    """The Play screen's words: the points, the category, the Spanish word and
    the three choices; after a right answer, first that it was right."""
    line = ear.hear(lambda l: PLAY.match(l) is not None, 30, f"a Play screen of {category} with {points} points")
    m = PLAY.match(line)
    check(line.startswith("Right. ") == right_before,
          f"{line!r}: 'Right.' {'missing' if right_before else 'unasked for'}")
    check(int(m.group(1)) == points, f"{line!r}: not {points} points")
    check(m.group(2) == category, f"{line!r}: not the category {category}")
    spanish, choices = m.group(3), [m.group(4), m.group(5), m.group(6)]
    check(spanish in WORDS, f"{line!r}: {spanish} is no Spanish word of the table")
    check(sorted(choices) == sorted(WORDS[spanish]), f"{line!r}: the choices for {spanish} are {WORDS[spanish]}")
    return spanish, choices


def tab_to(name):
    """Tab until the focus is on the button of that name, each step heard."""
    for _ in range(8):
        key("Tab")
        line = ear.hear(lambda l: BUTTON.search(l) is not None, 20, "a button after Tab")
        if BUTTON.sub("", line) == name:
            return
    raise Failure(f"Tab never reached {name}")


def play_category(k, total, wrong_first):
    """Plays category k from the Menu: Tab to it, Return; five words, the
    first answered wrongly first if wrong_first. Returns the new total."""
    category = CATEGORIES[k]
    tab_to(category)
    key("Return")
    spanish, choices = hear_play(category, 4, False)
    for word in range(5):
        right = WORDS[spanish][0]
        points = 4
        if word == 0 and wrong_first:
            tab_to(WORDS[spanish][1])
            key("Return")
            again = hear_play(category, 2, False)
            check(again == (spanish, choices), f"a wrong answer changed the word: {again}")
            points = 2
        tab_to(right)
        key("Return")
        total += points
        if word < 4:
            before = spanish
            spanish, choices = hear_play(category, 4, True)
            check(spanish != before, f"the same word {spanish} after a right answer")
    next_category = CATEGORIES[k + 1] if k < 5 else None
    want = "Right. " + menu_words(total, k + 1, next_category)
    line = ear.hear(lambda l: l.startswith("Right. Total Score"), 30, f"the Menu after {category}")
    check(line == want, f"the Menu after {category} says {line!r}, not {want!r}")
    return total


def read_instructions():
    key("F1")
    first = ear.hear(lambda l: l.startswith("Page "), 20, "the Instructions after F1")
    check(first.startswith("Page 1. Introduction to VERBOLANDIA. The object of this game is"),
          f"the first page reads {first[:120]!r}")
    key("Next")
    second = ear.hear(lambda l: l.startswith("Page "), 20, "a page after Page Down")
    check(second.startswith("Page 2. ") and len(second) > 40, f"Page Down: {second[:120]!r}")
    key("Prior")
    again = ear.hear(lambda l: l.startswith("Page "), 20, "a page after Page Up")
    check(again == first, f"Page Up from page 2 reads {again[:120]!r}")
    key("End")
    menu = ear.hear(lambda l: l.startswith("Total Score"), 20, "the Menu after End")
    check(menu == menu_words(0, 0, "TOOLS"), f"the Menu after End says {menu!r}")


def main():
    start = ear.hear(lambda l: l.startswith("Total Score"), 60, "the Menu on start")
    check(start == menu_words(0, 0, "TOOLS"), f"the Menu on start says {start!r}")
    read_instructions()
    total = 0
    for k in range(6):
        total = play_category(k, total, k == 0)
    check(total == 118, f"the total is {total}")
    key("Home")
    new_game = ear.hear(lambda l: l.startswith("Total Score"), 20, "the Menu of a new game after Home")
    check(new_game == menu_words(0, 0, "TOOLS"), f"after Home the Menu says {new_game!r}")
    print("a whole game played by ear: the Instructions, six categories and Home's new game")


try:
    main()
except Failure as failure:
    print("FAIL:", failure, file=sys.stderr)
    sys.exit(1)
