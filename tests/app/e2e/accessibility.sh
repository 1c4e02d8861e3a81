#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A screen reader's way through the game: the program on a desktop with a
# session bus and the accessibility bus, read and driven over AT-SPI alone
# (accessibility.py): the tree of each screen against the game's own layout,
# categories played by presses and one with Tab and Return, Help > About
# pressed during a right answer's applause and held behind it, the menus'
# items (their names without the shortcut's column, their key bindings, the
# Sounds item in use checked and unavailable, a choice told as a
# notification), the Instructions page by page after Page Down, and Home's
# new game after the sixth category.
source "$(dirname "$0")/session.sh"

start_display 1280 800
# The waited sounds last as long as their recordings only where they play:
# the menu commands pressed during one are held behind it.
start_sound_server

# A session bus of the test's own, in a process group of its own: the
# accessibility bus launcher and the registry it starts are ended with it.
start_group bus dbus-daemon --session --nofork --address="unix:path=$work/session-bus" --print-address=1
wait_until 100 test -S "$work/session-bus" || fail "the session bus did not start"
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/session-bus
# The toolkit joins the accessibility bus whether or not the desktop asks
# for it; a screen reader's desktop sets the same in its settings.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_program
wait_until 150 find_frame || fail "no main window with the title"
wait_until 50 locate_view view || fail "no ivory Menu screen below the menu bar"
read -r vx vy W H <<<"$view"
wait_for_focus

# The layout the game computes for this view, with the view's place on the
# screen, for the reader to check the extents against.
layout_file=$work/layout
"$E2E_LAYOUT_DUMP" "$W" "$H" >"$layout_file" || fail "layout_dump $W $H failed"
/usr/bin/python3 -B "$(dirname "$0")/accessibility.py" "$vx" "$vy" "$W" "$H" "$layout_file" "$patience" \
    || fail "the game as read over the accessibility bus"
alive || fail "the program ended"
echo "ok: the game read and played over the accessibility bus"
