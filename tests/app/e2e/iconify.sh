#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Iconified (as a taskbar or the window manager's own key does it) the window
# leaves the screen and the game runs on; brought back, it is at the same
# size, shows the same Menu, and the next paint (Ctrl+N) finds the size of
# the first one. On the desktop that E2E_DESKTOP names (session.sh).
source "$(dirname "$0")/session.sh"

start_game 1280 800 view
before=$(view_hash "$view")
geometry=$view

# ICCCM: a window manager that iconifies a window says so in its WM_STATE.
wm_state() { xprop -id "$frame" WM_STATE 2>/dev/null | awk '/window state:/ { print $NF }'; }

wait_for_focus
xdotool windowminimize "$frame"
wait_until 100 eval '[ "$(wm_state)" = Iconic ]' || fail "the window was not iconified (WM_STATE $(wm_state))"
alive || fail "iconifying the window ended the program"
# The game's view leaves the screen (Mutter first plays its animation).
wait_until 100 eval 'shot && [ "$(view_hash "$view")" != "$before" ]' \
    || fail "the Menu is still on the screen with the window iconified"
alive || fail "the program ended with the window iconified"

# Brought back as a taskbar does it, by activating the window; asked again
# while it is not back, for a loaded window manager may drop the request
# (KWin's focus stealing prevention may).
back() {
    [ "$(wm_state)" = Normal ] && [ "$(xdotool getactivewindow 2>/dev/null)" = "$frame" ] && return 0
    xdotool windowactivate "$frame" 2>/dev/null || true
    return 1
}
wait_until 100 back || fail "the window did not come back active (WM_STATE $(wm_state))"
alive || fail "bringing the window back ended the program"
wait_until 100 eval 'locate_view view && [ "$(view_hash "$view")" = "$before" ]' \
    || fail "the Menu did not come back as it was"
[ "$view" = "$geometry" ] || fail "the view came back at $view, not $geometry"

# A repaint at the size of the first paint draws normally; a size changed by
# the round trip would end the program here. The Help menu, opened and
# closed after it, shows that the repaint has been handled.
wait_for_focus
key ctrl+n
key alt+h
wait_until 50 eval '[ "$(windows)" -gt 1 ]' || fail "Alt+H opened no menu after Ctrl+N"
key Escape
wait_until 50 eval '[ "$(windows)" -eq 1 ]' || fail "Escape did not close the Help menu"
alive || fail "the repaint after the window came back ended the program"
# (The screen shows the closed menu a moment later than the X server says.)
wait_until 50 eval 'shot && [ "$(view_hash "$view")" = "$before" ]' \
    || fail "Ctrl+N after the window came back changed the Menu"
read -r _ _ W H <<<"$view"
echo "ok on $desktop: iconified and brought back, the game goes on at ${W}x$H"
