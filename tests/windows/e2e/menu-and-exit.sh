#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine, in a real window (Xvfb and openbox): the
# Menu is drawn whole, with each category's oval in its own colour, the
# help box on the screen and the caption with the version; Alt+F4 and
# File > Exit end it at once with status 0.
#   menu-and-exit.sh path/to/verbolandia-under-wine
source "$(dirname "$0")/../../app/e2e/session.sh"

# The colours of the six category ovals, TOOLS to IN A DAY, as "r,g,b".
oval_colours=(255,255,0 255,200,200 0,255,255 192,255,0 255,128,64 192,192,192)

start_display 1280 800
for way in alt-f4 file-exit; do
    start_program
    wait_until 150 find_frame || fail "$way: no main window with the title"
    wait_for_menu view
    read -r vx vy W H <<<"$view"
    shot
    [ "$(pixel $((vx + 2)) $((vy + 2)))" = "$ivory" ] || fail "$way: the Menu's corner is not ivory"
    for k in 0 1 2 3 4 5; do
        # A point inside the oval, left of its name: a tenth of the way in
        # from its left end, on its middle row.
        read -r left top right bottom <<<"$(layout_rect "$view" "categoryOval$k")"
        x=$((vx + left + (right - left) / 10)) y=$((vy + (top + bottom) / 2))
        got=$(pixel "$x" "$y")
        [ "$got" = "${oval_colours[$k]}" ] || fail "$way: category $k's oval is $got, not ${oval_colours[$k]}"
    done
    check_help_box "$view"
    wait_for_focus "$way: the main window did not get the focus"
    case $way in
        alt-f4) key alt+F4 ;;
        file-exit)
            key alt+f
            wait_until 50 eval '[ "$(windows)" -gt 1 ]' || fail "$way: Alt+F opened no menu"
            key x ;;
    esac
    wait_for_exit 10 status
    [ "$status" -eq 0 ] || fail "$way: exit status $status"
    echo "ok: $way: the Menu drawn whole, then the end with status 0"
done
