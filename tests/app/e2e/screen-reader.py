# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""A whole game played by ear with the screen reader Orca (screen-reader.sh).

usage: screen-reader.py ORCA_LOG PATIENCE SPANS_TOOL SOUNDS WORK
  ORCA_LOG    Orca's debug log, written line by line while Orca runs
  PATIENCE    how many times the usual bound a wait may last
  SPANS_TOOL  audible_spans, which prints the audible stretches of a WAVE file
  SOUNDS      the folder of the game's recordings
  WORK        a folder for the capture of the game's sound

The player hears only what Orca speaks (the log's "SPEECH OUTPUT" lines) and
acts only with keys: F10, Alt, the mnemonics, the arrows, Escape and Return
in the menus; Tab to the next button, Return to press it, F1, Page Down, End
and Home. Every screen, answer, score and menu item is checked against what
was spoken; the sound chosen in the Sounds menu against what the game plays
at the next right answer, recorded at the null sink the game plays to. Every
wait is for a line of the log or for the sink's own clock, with a bound.
"""
import os
import re
import signal
import subprocess
import sys
import time

from words import CATEGORIES, WORDS

log_path = sys.argv[1]
patience = int(sys.argv[2])
spans_tool, sounds, work = sys.argv[3], sys.argv[4], sys.argv[5]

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


# Orca's word for a greyed item: "grayed" in Orca 43 (Debian 12); later
# releases have said "dimmed" and "unavailable".
UNAVAILABLE = re.compile(r"\b(?:grayed|dimmed|unavailable)\b")
# Orca 48 says "not checked" of an item that can be and is not.
CHECKED = re.compile(r"(?<!\bnot )\bchecked\b")
APPLAUSE_CHOSEN = "Applause is now the sound of a right answer."

# What a failed step that does not stop the rest leaves to report at the end.
late_failures = []


def menu_item(name, what):
    """The next item spoken whose name is name: the line, as Orca says it
    (the name, then the item's states and shortcut; a name ending in "..."
    gets no full stop)."""
    return ear.hear(lambda l: l in (name, name + ".") or l.startswith(name + " "), 20, what)


def use_the_menus(total, played, next_category):
    """The menu bar by keys on the Menu screen: F10, the arrows through
    Sounds, Applause chosen, Escape; a lone Alt; Alt+F. The Menu screen is
    told again whenever the focus comes back to it."""
    menu = menu_words(total, played, next_category)

    def back_to_the_screen(after):
        line = ear.hear(lambda l: l.startswith("Total Score"), 20, f"the Menu after {after}")
        check(line == menu, f"after {after} the Menu says {line!r}, not {menu!r}")

    key("F10")
    ear.hear(lambda l: l == "File.", 20, "File on the menu bar after F10")
    key("Right")
    ear.hear(lambda l: l == "Sounds.", 20, "Sounds after Right on the menu bar")
    key("Down")
    applause = menu_item("Applause", "Applause after Down on Sounds")
    check(not CHECKED.search(applause) and not UNAVAILABLE.search(applause),
          f"Applause, not in use, is spoken {applause!r}")
    # The greyed item is reached, and told as the one in use.
    key("Down")
    beep = menu_item("Beep", "the greyed Beep after Down")
    check(CHECKED.search(beep) and UNAVAILABLE.search(beep), f"Beep, the sound in use, is spoken {beep!r}")
    # Return on it chooses nothing: the menu stays, and Up is Applause again.
    key("Return")
    key("Up")
    again = menu_item("Applause", "Applause after Up")
    check(again == applause, f"Applause after Return on Beep reads {again!r}")
    key("Return")
    chosen = ear.hear(lambda l: "sound of a right answer" in l, 20, "the choice of Applause")
    check(chosen.endswith(APPLAUSE_CHOSEN), f"choosing Applause is spoken {chosen!r}")

    # The sound in use is heard again in the menu, which Escape leaves. The
    # program built for the leak checker answers a reader's key queries too
    # slowly for Orca, which then loses the last Escape of a round
    # (keyEventError NoReply): that build runs the first round alone, and
    # the Release build, which every run of the suite tests, runs them all.
    if os.environ.get("E2E_SCREEN_READER_ONE_MENU_ROUND") == "1":
        print("skipped in this build: the second round of the menus by keys (lone Alt, Alt+F, Escape)")
        return
    key("alt")
    ear.hear(lambda l: l == "File.", 20, "File on the menu bar after a lone Alt")
    key("Right")
    ear.hear(lambda l: l == "Sounds.", 20, "Sounds after Right")
    key("Down")
    now = menu_item("Applause", "Applause once chosen")
    check(CHECKED.search(now) and UNAVAILABLE.search(now), f"Applause in use is spoken {now!r}")
    key("Down")
    beep = menu_item("Beep", "Beep once Applause is chosen")
    check(not CHECKED.search(beep) and not UNAVAILABLE.search(beep), f"Beep, not in use, is spoken {beep!r}")
    key("Escape")
    ear.hear(lambda l: l == "Sounds.", 20, "Sounds after Escape from its menu")
    key("Escape")
    back_to_the_screen("Escape from the menu bar")

    # File's mnemonic opens File at its first item, its shortcut told apart
    # from its name.
    key("alt+f")
    printing = menu_item("Print...", "Print after Alt+F")
    # Orca 43 reads the shortcut after the name; Orca 48 the name alone.
    # Neither may hear the tab that lays the shortcut out in the menu.
    check("\t" not in printing and re.fullmatch(r"Print\.\.\.(?: Ctrl\+P)?\.?", printing),
          f"Print is spoken {printing!r}")
    key("Escape")
    ear.hear(lambda l: l == "File.", 20, "File after Escape from its menu")
    key("Escape")
    back_to_the_screen("Escape from the menu bar")


def about_by_keys(total, played, next_category):
    """Help > About by keys, read, and closed by Escape: the screen is then
    told as it is, without a stale line."""
    key("alt+h")
    menu_item("About Verbolandia...", "About after Alt+H")
    key("Return")
    box = ear.hear(lambda l: l.startswith("About Verbolandia dialog"), 20, "the About box")
    check("Verbolandia Version D615" in box, f"the About box reads {box!r}")
    key("Escape")
    want = menu_words(total, played, next_category)
    line = ear.hear(lambda l: "Total Score" in l, 20, "the Menu after the About box")
    if line != want:
        late_failures.append(f"after the About box closed the Menu says {line!r}, not {want!r}")


class SinkRecorder:
    """What the game plays at the null sink "nul", recorded with parec. The
    file's size is the sink's own clock: 16-bit stereo at 44100 Hz."""

    BYTES_PER_SECOND = 44100 * 4

    def __init__(self, path):
        self.path = path
        self.parec = subprocess.Popen(["parec", "-d", "nul.monitor", "--latency-msec=20", "--file-format=wav", path])

    def seconds(self):
        try:
            return max(os.path.getsize(self.path) - 44, 0) / self.BYTES_PER_SECOND
        except OSError:
            return 0

    def wait_until(self, seconds, what):
        deadline = time.monotonic() + 20 * patience
        while self.seconds() < seconds:
            check(time.monotonic() < deadline and self.parec.poll() is None, f"the capture stopped growing ({what})")
            time.sleep(0.05)

    def stop(self):
        self.parec.send_signal(signal.SIGINT)
        self.parec.wait(timeout=10 * patience)


def spans(path):
    """The audible stretches of a WAVE file, as (start, end) in ms."""
    out = subprocess.run([spans_tool, path], check=True, capture_output=True, text=True).stdout
    return [tuple(int(v) for v in line.split()) for line in out.splitlines()]


def own_length(number):
    stretches = spans(os.path.join(sounds, f"{number}.wav"))
    return stretches[-1][1] - stretches[0][0]


def answer_right_and_listen(right):
    """Answers right with Tab and Return while the game's sound is recorded;
    returns the audible stretches after a marker, the first of them starting
    after Return, each (start, end) in ms of the sink's clock."""
    recorder = SinkRecorder(os.path.join(work, "right-answer.wav"))
    recorder.wait_until(0.1, "before the marker")
    # The first sound of a capture comes back cut at its start, whoever
    # plays it: a marker goes first, and the answer is judged after it.
    subprocess.run(["paplay", "-d", "nul", os.path.join(sounds, "106.wav")], check=True)
    marker_end = recorder.seconds()
    recorder.wait_until(marker_end + 1, "after the marker")
    tab_to(right)
    pressed = recorder.seconds()
    key("Return")
    return recorder, pressed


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


def play_category(k, total, wrong_first, judge_sound=False):
    """Plays category k from the Menu: Tab to it, Return; five words, the
    first answered wrongly first if wrong_first. With judge_sound, the first
    right answer is heard to play the applause, chosen before. Returns the
    new total."""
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
        if word == 0 and judge_sound:
            recorder, pressed = answer_right_and_listen(right)
        else:
            tab_to(right)
            key("Return")
        total += points
        if word < 4:
            before = spanish
            spanish, choices = hear_play(category, 4, True)
            check(spanish != before, f"the same word {spanish} after a right answer")
            if word == 0 and judge_sound:
                judge_the_applause(recorder, pressed)
    next_category = CATEGORIES[k + 1] if k < 5 else None
    want = "Right. " + menu_words(total, k + 1, next_category)
    line = ear.hear(lambda l: l.startswith("Right. Total Score"), 30, f"the Menu after {category}")
    check(line == want, f"the Menu after {category} says {line!r}, not {want!r}")
    return total


def judge_the_applause(recorder, pressed):
    """The next screen has been told, so the right answer's sound has played
    to its end: it was the applause, whole, and nothing else played between
    the marker and the answer."""
    # The new word's pronunciation starts after the sound; a second and a
    # half of the sink's clock holds the longest word.
    recorder.wait_until(recorder.seconds() + 1.5, "after the next word")
    recorder.stop()
    heard = spans(recorder.path)
    check(len(heard) >= 2, f"nothing was heard after the marker: {heard}")
    after_marker = heard[1:]
    check(after_marker[0][0] >= pressed * 1000 - 50,
          f"a sound at {after_marker[0]} ms, before the answer at {pressed * 1000:.0f} ms: {heard}")
    applause, beep = own_length(108), own_length(106)
    length = after_marker[0][1] - after_marker[0][0]
    # The pronunciation that follows may join the sound's stretch; a beep and
    # the longest word together stay well short of the applause.
    check(length >= applause - 100, f"the right answer played {length} ms of sound, not the applause's {applause} ms"
          f" (a beep is {beep} ms): {heard}")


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
    use_the_menus(0, 0, "TOOLS")
    read_instructions()
    total = 0
    for k in range(6):
        total = play_category(k, total, k == 0, judge_sound=k == 0)
    check(total == 118, f"the total is {total}")
    # The Menu has just told "Right. ..." of the sixth category's last word.
    about_by_keys(total, 6, None)
    key("Home")
    new_game = ear.hear(lambda l: l.startswith("Total Score"), 20, "the Menu of a new game after Home")
    check(new_game == menu_words(0, 0, "TOOLS"), f"after Home the Menu says {new_game!r}")
    check(not late_failures, "; ".join(late_failures))
    print("a whole game played by ear: the menus by keys, the applause chosen and heard, the Instructions,"
          " six categories, the About box and Home's new game")


try:
    main()
except Failure as failure:
    print("FAIL:", failure, file=sys.stderr)
    sys.exit(1)
