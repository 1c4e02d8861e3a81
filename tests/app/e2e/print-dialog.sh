#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Ctrl+P on the Menu screen opens the print dialog (a new window of the
# program); Escape closes it, and the game goes on on its Menu screen.
source "$(dirname "$0")/session.sh"

start_game 1280 800 view
read -r vx vy _ _ <<<"$view"
[ "$(windows)" -eq 1 ] || fail "more than the main window at start"
wait_for_focus
key ctrl+p
wait_until 100 eval '[ "$(windows)" -gt 1 ]' || fail "Ctrl+P opened no window"
dialog=$(xdotool search --onlyvisible --pid "$app" | grep -vx "$frame" | head -n1)
echo "print dialog: '$(xdotool getwindowname "$dialog")'"
key Escape
wait_until 50 eval '[ "$(windows)" -eq 1 ]' || fail "Escape did not close the print dialog"
alive || fail "the program ended"
# The window under the dialog is drawn again a moment after the dialog has
# gone, and a screenshot taken meanwhile can come back short.
menu_shown() { shot && [ "$(pixel $((vx + 1)) $((vy + 1)))" = "$ivory" ]; }
wait_until 50 menu_shown || fail "the Menu screen is gone"
wait_for_focus_back
key alt+F4
wait_for_exit 10 status
[ "$status" -eq 0 ] || fail "exit status $status"
echo "ok: print dialog opened and closed"
