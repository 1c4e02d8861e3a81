#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# On a 640 x 480 screen the client area is too small: the abort message comes
# up (a dialog captioned "Verbolandia"), the program waits for it, and after
# OK (Return) it ends with status 0.
source "$(dirname "$0")/session.sh"

start_display 640 480
start_program

find_message() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        if [ "$(xdotool getwindowname "$w" 2>/dev/null)" = "Verbolandia" ] \
            && grep -q _NET_WM_WINDOW_TYPE_DIALOG <<<"$(xprop -id "$w" _NET_WM_WINDOW_TYPE)"; then
            message=$w
            return 0
        fi
    done
    return 1
}
wait_until 150 find_message || fail "no abort message"
sleep 1
alive || fail "the program ended before the message was closed"
xdotool windowactivate "$message" 2>/dev/null || true
# Return goes to whichever window has the focus, so it waits for the message's.
wait_until 50 eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$message" ]' \
    || fail "the abort message never got the focus"
key Return
wait_for_exit 10 status
[ "$status" -eq 0 ] || fail "exit status $status after the abort message"
echo "ok: abort message, then status 0"
