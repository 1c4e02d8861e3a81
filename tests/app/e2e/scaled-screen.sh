#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen of E2E_SCREEN device pixels (WIDTHxHEIGHT) with the program at the
# scale E2E_SCALE (which may be a fraction): where the client the window
# leaves covers at least 780 x 540 of the screen's pixels, the game plays (its
# Menu comes up and a category is played to its end by clicks); on a smaller
# screen the abort message comes up and OK ends the program with status 0.
# E2E_EXPECT says which of the two the screen is to give: plays or aborts.
source "$(dirname "$0")/session.sh"

expect=${E2E_EXPECT:?plays or aborts}
IFS=x read -r width height <<<"${E2E_SCREEN:?WIDTHxHEIGHT}"
start_screen "$width" "$height"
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

case $expect in
    plays)
        wait_for_menu view
        find_message && fail "the abort message came up on a ${width}x$height screen at scale $scale"
        play_category_by_clicks "$view" 0 wrong
        alive || fail "the program ended during the category"
        echo "ok: ${width}x$height at scale $scale plays: a category played, $wrong wrong answers"
        ;;
    aborts)
        wait_until 150 find_message || fail "no abort message on a ${width}x$height screen at scale $scale"
        xdotool windowactivate "$message" 2>/dev/null || true
        wait_until 50 eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$message" ]' \
            || fail "the abort message never got the focus"
        key Return
        wait_for_exit 10 status
        [ "$status" -eq 0 ] || fail "exit status $status after the abort message"
        echo "ok: ${width}x$height at scale $scale aborts with the message, then status 0"
        ;;
    *) fail "E2E_EXPECT is '$expect': plays or aborts" ;;
esac
