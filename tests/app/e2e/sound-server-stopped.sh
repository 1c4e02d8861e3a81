#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A sound server that has stopped answering (SIGSTOP: its socket still
# accepts, nothing replies) holds up neither the start nor any click: the
# Menu is painted, a category brings the Play screen and an answer is judged
# as promptly as with no server, first with the server stopped before the
# program starts, then with it stopped while the program plays.
#   sound-server-stopped.sh path/to/verbolandia
source "$(dirname "$0")/session.sh"

start_display 1280 800
start_sound_server server
trap 'kill -CONT $server 2>/dev/null; cleanup' EXIT

# Seconds since the given start, in milliseconds.
ms_since() { echo $((($(date +%s%N) - $1) / 1000000)); }

# The longest recording a click waits for is the applause, 2.7 s; the player
# adds half a second. Three seconds more cover a loaded machine and the
# screenshots that see the change, and stay far below the 30 s a hung
# server would hold a click if the player waited on it.
longest=6200

# Answers the word shown with its next untried choice, from the top, and
# waits for the redraw: a new word after a right answer (the points box as
# at a word's start), the halved points after a wrong one. Trying the choices
# in turn never leaves a word at 0 points, whose wrong answers change nothing.
next_choice=0
answer_one() {
    local x y before started
    read -r x y <<<"$(choice_centre "$view" "$next_choice")"
    before=$(view_hash "$view")
    started=$(date +%s%N)
    click "$x" "$y"
    wait_for_new_screen "$view" "$before"
    taken=$(ms_since "$started")
    echo "an answer was judged after $taken ms"
    [ "$taken" -le "$longest" ] || fail "an answer took $taken ms with the server stopped"
    if [ "$(points_hash "$view")" = "$four" ]; then next_choice=0; else next_choice=$((next_choice + 1)); fi
}

choose_category() {
    local x y before started
    read -r x y <<<"$(category_centre "$view" "$1")"
    before=$(view_hash "$view")
    started=$(date +%s%N)
    click "$x" "$y"
    wait_for_new_screen "$view" "$before"
    taken=$(ms_since "$started")
    read -r vx vy _ H <<<"$view"
    [ "$(pixel $((vx + 1)) $((vy + H / 2)))" = "$black" ] || fail "category $1 did not bring the Play screen"
    [ "$taken" -le "$longest" ] || fail "the Play screen took $taken ms with the server stopped"
    four=$(points_hash "$view")
}

kill -STOP "$server"
started=$(date +%s%N)
start_program
wait_until 150 find_frame || fail "no main window with the title (the server is stopped)"
wait_until 50 locate_view view || fail "no ivory Menu screen below the menu bar"
echo "the Menu was painted $(ms_since "$started") ms after the start"
choose_category 0
answer_one

# The server goes on, then stops again in the middle of the game.
kill -CONT "$server"
answer_one
kill -STOP "$server"
answer_one
answer_one
alive || fail "the program ended"
kill -CONT "$server"
echo "ok: a stopped server held up neither the start nor a click"
