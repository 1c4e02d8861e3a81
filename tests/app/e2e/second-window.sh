#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Another program's window opened beside the game (a small xmessage) leaves
# the game running at the size it was laid out at, where it stands, and it
# still plays once that window is closed. On the desktop that E2E_DESKTOP
# names (session.sh).
source "$(dirname "$0")/session.sh"

start_game 1280 800 view
before=$(read_geometry "$frame") || fail "the main window is gone"

xmessage -name verbolandia-beside "another window" >>"$work/xmessage.log" 2>&1 &
other=$!
own $other
beside_shown() { xdotool search --onlyvisible --classname verbolandia-beside >/dev/null 2>&1; }
wait_until 100 beside_shown || fail "the other window never came up"
# A window manager that makes room for the new window does so as it maps
# it; the game sees the new size at its next paint and would end there.
poll_for $((20 * patience)) eval '! alive' && fail "the game ended when another window opened"
alive || fail "the game ended when another window opened"
after=$(read_geometry "$frame") || fail "the main window is gone"
[ "$after" = "$before" ] || fail "the game's window went from $before to $after"
check_on_screen

signal_own TERM "$other" || true
wait_until 100 eval '! beside_shown' || fail "the other window did not close"
# Most window managers give the focus back to the game; one that leaves it
# elsewhere (herbstluftwm, on its empty tiling frame) gets a click on the
# game's caption, as the player would give it.
focused() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$frame" ]; }
if ! wait_until 30 focused; then
    read -r _ _ ft _ <<<"$(read_frame_extents "$frame")" || fail "the main window is gone"
    read -r wx wy ww _ <<<"$(read_geometry "$frame")" || fail "the main window is gone"
    ((ft > 0)) || fail "the main window did not get the focus back, and has no caption to click"
    echo "the focus stayed elsewhere when the other window closed: the caption is clicked"
    xdotool mousemove $((wx + ww / 3)) $((wy - ft + ft / 2)) click 1
fi
wait_for_focus
play_category_by_clicks "$view" 0 wrong
alive || fail "the game ended after the other window closed"
echo "ok: the game went on beside another window and after it"
