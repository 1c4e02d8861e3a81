#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The size rule's exit(0) from the paint routine ends the program at once
# and cleanly (status 0, no crash) while the introduction plays, with the
# sound server answering and with it stopped (SIGSTOP) under the program.
#   exit-during-sound.sh path/to/verbolandia
source "$(dirname "$0")/session.sh"

start_display 1280 800
start_sound_server server
trap 'kill -CONT $server 2>/dev/null; cleanup' EXIT

# Ends the game by changing its size, as resize.sh does; the introduction
# (2.5 s) is still playing. Prints how long the end took.
end_by_resize() {
    local started
    start_program
    wait_until 150 find_frame || fail "no main window with the title ($1)"
    wait_until 50 locate_view view || fail "no ivory Menu screen below the menu bar ($1)"
    started=$(date +%s%N)
    xdotool windowsize "$frame" 1000 700
    sleep 0.3
    unmaximize_by_caption
    wait_for_exit 10 status
    [ "$status" -eq 0 ] || fail "exit status $status ($1)"
    grep -qi "sanitizer\|segmentation" "$work/err.log" && fail "the end was not clean ($1)"
    echo "$1: ended with status 0, $((($(date +%s%N) - started) / 1000000)) ms after the resize"
}

end_by_resize "server answering"
kill -STOP "$server"
end_by_resize "server stopped"
kill -CONT "$server"
echo "ok: exit(0) during a sound is clean"
