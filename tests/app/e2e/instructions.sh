#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Instructions in the real window: F1 shows the first page, Page Down and
# Page Up turn the pages and wrap at both ends, and End brings back the Menu.
# The pages next to the one shown are drawn ahead; a page must look the same
# on the screen however it came to be drawn: the first page after F1 is drawn
# at once, and after Page Down from the last page it is one drawn ahead.
# Where the window manager lets the size change (Openbox, by a double-click
# on the caption), a change right after a page turn, while the pages next to
# it are being drawn, ends the program at once with status 0.
source "$(dirname "$0")/session.sh"

start_game 1280 800 view
read -r vx vy W H <<<"$view"
wait_for_focus
shot
menu=$(view_hash "$view")

# press KEY: presses it and waits for the new screen; sets now to its digest.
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
# Page Down until the first page comes back; no text has more than 20 pages.
while ((pages <= 20)); do
    press Next
    [ "$now" = "$first" ] && break
    for seen in "${hashes[@]}"; do
        [ "$now" != "$seen" ] || fail "page $((pages + 1)) looks like an earlier page that is not the first"
    done
    hashes+=("$now")
    pages=$((pages + 1))
done
((pages <= 20)) || fail "the first page never came back as F1 had shown it"
((pages >= 3)) || fail "only $pages pages at 1280 x 800"
echo "$pages pages; Page Down from the last page shows the first as F1 drew it"

# Page Up from the first page wraps to the last, then back one at a time.
for ((p = pages; p >= 1; p--)); do
    press Prior
    [ "$now" = "${hashes[p - 1]}" ] || fail "Page Up showed page $p unlike Page Down had"
done
echo "ok: Page Up shows every page as Page Down did"

press End
[ "$now" = "$menu" ] || fail "End did not bring back the Menu as it was"
echo "ok: End brings back the Menu"

if [ "$desktop" = openbox ]; then
    # Openbox keeps a maximized window's size against requests; a double-click
    # on the caption takes it out of the maximized state (see resize.sh).
    press F1
    key Next
    unmaximize_by_caption
    wait_for_exit 10 status
    [ "$status" -eq 0 ] || fail "exit status $status after the resize on the Instructions"
    echo "ok: a changed size right after a page turn ends the program with status 0"
fi
