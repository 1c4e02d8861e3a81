#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Clicks, keys, menu commands and bus presses made while a right answer's
# applause plays to its end at a null sink: each row of input-order.py's
# table is made within the applause, and the game shows afterwards that the
# answer came first and the row after it, in the order it was made, each
# against the screen the one before it left. On X11 (E2E_DESKTOP) or, with a
# compositor's name, on Wayland where the compositor lets a test inject input.
#   input-order.sh path/to/verbolandia
#   input-order.sh path/to/verbolandia kwin path/to/wayland-fake-input
[ $# -ge 2 ] && e2e_display=wayland
source "$(dirname "$0")/session.sh"

start_display 1280 800
if [ "$e2e_display" = wayland ]; then
    if ! can_inject; then
        echo "skipped: $desktop offers no way to inject clicks: the rows cannot be made"
        exit 77
    fi
    # The rows' clicks and keys go through KWin's fake input (input-order.py).
    [ "$desktop" = kwin ] || fail "input-order.py clicks and types on Wayland through KWin's fake input only"
fi
# The applause lasts as long as its recording only where it plays.
start_sound_server
# The toolkit joins the accessibility bus whether or not the desktop asks
# for it; a screen reader's desktop sets the same in its settings.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program
wait_for_menu view
read -r vx vy W H <<<"$view"
# Keys go to the active window.
[ "$e2e_display" = x11 ] && wait_for_focus

layout_file=$work/layout
"$E2E_LAYOUT_DUMP" "$W" "$H" >"$layout_file" || fail "layout_dump $W $H failed"
if [ "$e2e_display" = x11 ]; then inject=x11; else inject=$fake_input; fi
/usr/bin/python3 -B "$(dirname "$0")/input-order.py" "$vx" "$vy" "$W" "$H" "$layout_file" "$patience" "$inject" \
    || fail "input made during the applause, on $desktop"
alive || fail "the program ended"
echo "ok: $desktop: input made during the applause acts after it, in the order it was made"
