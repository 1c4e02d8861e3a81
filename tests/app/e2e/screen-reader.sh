#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A blind player's whole game with the desktop's screen reader: Orca, its
# speech through speech-dispatcher and espeak-ng to a null sink, on the
# desktop's session bus and accessibility bus, both the test's own. The game
# is played with keys alone and judged by what Orca speaks (its debug log's
# "SPEECH OUTPUT" lines, screen-reader.py): the Menu on start, the menus by
# keys (F10, the arrows through Sounds and its greyed item, a sound chosen,
# Alt+F, About), the Instructions, every word and its three choices, a wrong
# answer's points, every right answer and the sound it plays, the score line
# after each category, and Home.
#   screen-reader.sh path/to/verbolandia path/to/audible-spans
source "$(dirname "$0")/session.sh"
spans_tool=${2:?usage: $0 path/to/verbolandia path/to/audible-spans}
sounds=$(cd "$(dirname "$0")/../../../resources/sounds" && pwd)

start_display 1280 800
# Speech and the game's sounds both go to a sound server of the test's own,
# each to a null sink of its own: the game's to the default one, "nul",
# where the test listens for the sound of a right answer; Orca's speech to
# "speech".
start_sound_server
pactl load-module module-null-sink sink_name=speech >/dev/null || fail "no sink for the speech"
pactl set-default-sink nul

# speech-dispatcher as Orca starts it, with the test's configuration: the
# espeak-ng voice, its sound to the speech sink, and its log in the work folder.
mkdir -p "$XDG_CONFIG_HOME/speech-dispatcher"
cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<CONF
AudioOutputMethod "pulse"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
LogDir "$work"
CONF

# The accessibility bus, started at once rather than at the first client's
# request, so that Orca finds the registry when it starts.
start_group a11y /usr/libexec/at-spi-bus-launcher --launch-immediately
wait_until 100 eval 'dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1' \
    || fail "the accessibility bus did not start"

# Orca, its preferences in the test's home, its debug log line by line.
orca_log=$work/orca.log
start_group orca env PULSE_SINK=speech /usr/bin/python3 -B "$(dirname "$0")/orca-logged.py" "$orca_log"
wait_until 300 grep -q "SPEECH OUTPUT: 'Screen reader on.'" "$orca_log" 2>/dev/null \
    || { tail -n 30 "$orca_log" >&2 2>/dev/null; fail "Orca did not start"; }

# The game finds the screen reader by itself: Orca has told the
# accessibility bus it is on.
start_program
wait_until 150 find_frame || fail "no main window with the title"
wait_for_focus

/usr/bin/python3 -B "$(dirname "$0")/screen-reader.py" "$orca_log" "$patience" "$spans_tool" "$sounds" "$work" \
    || { grep -a "SPEECH OUTPUT" "$orca_log" | tail -n 30 >&2; fail "the game as Orca spoke it"; }
alive || fail "the program ended"
echo "ok: a whole game played with Orca"
