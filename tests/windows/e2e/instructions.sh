#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine: F1 shows the instructions, Page Down
# turns through the pages and wraps to the first, Page Up goes back to the
# page before, and End brings back the Menu as it was.
#   instructions.sh path/to/verbolandia-under-wine
source "$(dirname "$0")/../../app/e2e/session.sh"

start_game 1280 800 view
read -r vx vy W H <<<"$view"
wait_for_focus
shot
menu=$(view_hash "$view")

press() {
    local before
    before=$(view_hash "$view")
    key "$1"
    wait_for_new_screen "$view" "$before"
    now=$(view_hash "$view")
}

press F1
[ "$(pixel $((vx + 1)) $((vy + H / 2)))" != "$ivory" ] || fail "F1 left the Menu's ivory on the screen"
first=$now
pages=1
hashes=("$first")
while :; do
    press Next
    [ "$now" = "$first" ] && break
    hashes+=("$now")
    pages=$((pages + 1))
    [ "$pages" -le 20 ] || fail "Page Down never came back to the first page"
done
[ "$pages" -ge 2 ] || fail "the instructions have one page only"
echo "ok: $pages pages; Page Down from the last page shows the first"
press Prior
[ "$now" = "${hashes[-1]}" ] || fail "Page Up from the first page did not show the last"
press Prior
[ "$pages" -eq 2 ] && want=$first || want=${hashes[-2]}
[ "$now" = "$want" ] || fail "Page Up did not show the page before"
echo "ok: Page Up turns back"
press End
[ "$now" = "$menu" ] || fail "End did not bring back the Menu as it was"
echo "ok: End brings back the Menu"
key alt+F4
wait_for_exit 10 status
[ "$status" -eq 0 ] || fail "exit status $status"
