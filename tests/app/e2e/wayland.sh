#!/usr/bin/env bash
# The program on a Wayland compositor, natively: it starts maximized, its Menu
# screen lies wholly on the screen with the help box's bottom edge in sight,
# and it is still running, at the same size, ten seconds later (a first paint
# made before the compositor settled the size would have ended it). Where the
# compositor lets a test inject input, the About box and the print dialog open
# and close, a category is played to its end by clicks, and Alt+F4 ends the
# program with status 0.
#   wayland.sh path/to/verbolandia weston|mutter|kwin [path/to/wayland-fake-input]
source "$(dirname "$0")/wayland-session.sh"

start_compositor
start_program
wait_for_menu
echo "$compositor: ${W}x$H view at $vx,$vy on the ${screen_w}x$screen_h screen"
[ "$W" -ge 780 ] && [ "$H" -ge 540 ] || fail "the view is only ${W}x$H"

# The whole client area is on the screen. The Menu screen puts its first row
# of ovals a margin in from both sides and from the top (the game's layout,
# as session.sh reads it), and the help box's bottom edge h2/2 + 1 rows above
# the bottom, where the box is two text lines (2 h2) high between its
# outlines; the menu bar stands above it. Had the window run off the screen
# on any side, the part seen would miss that side's margin.
check_view_on_screen() {
    local runs y x first last red
    y=$((vy + rowTop[0] + ovalHeight / 2))
    runs=$(row_runs "$y" | awk -v c="$ivory" -v l="$vx" -v r="$((vx + W - 1))" '$3 != c && $1 > l && $2 < r')
    first=$(head -n1 <<<"$runs" | cut -d' ' -f1)
    last=$(tail -n1 <<<"$runs" | cut -d' ' -f2)
    [ $((first - vx - leftL)) -ge -2 ] && [ $((first - vx - leftL)) -le 2 ] \
        || fail "the left ovals start $((first - vx)) pixels into the view, not $leftL: the view runs off the left"
    [ $((last + 1 - vx - rightR)) -ge -2 ] && [ $((last + 1 - vx - rightR)) -le 2 ] \
        || fail "the right ovals end at $((last + 1 - vx)) in the view, not $rightR: the view runs off the right"

    read -r x _ < <(category_centre 0)
    first=$(column_runs "$x" | awk -v c=255,255,0 '$3 == c { print $1; exit }')
    [ $((first - vy - rowTop[0])) -ge -2 ] && [ $((first - vy - rowTop[0])) -le 2 ] \
        || fail "the first oval starts at $((first - vy)) in the view, not ${rowTop[0]}: the view runs off the top"

    # The menu bar, whole, just above the view (under a line of its own).
    [ -n "$(column_runs $((vx + 1)) | awk -v top="$vy" '$2 < top && $2 >= top - 3 && $2 - $1 >= 15')" ] \
        || fail "no menu bar of its full height above the view: the window runs off the top"

    red=($(column_runs $((vx + W / 2)) | awk '$3 == "255,0,0" { print $2 }' | tail -n2))
    [ ${#red[@]} -eq 2 ] || fail "the help box does not show both its red edges: its bottom is off the screen"
    local h2=$(((red[1] - red[0] - 4) / 2))
    local bottom=$((red[1] - 2 + h2 / 2))
    [ $((vy + H - bottom)) -ge -1 ] && [ $((vy + H - bottom)) -le 1 ] \
        || fail "the help box ends at ${red[1]}, so the view should end at $bottom, but the screen shows it end at $((vy + H))"
    [ "$bottom" -le "$screen_h" ] || fail "the view ends at $bottom, below the screen"
}
check_view_on_screen
first_geometry="$vx $vy $W $H"

# Ten seconds running, at the same size: the fixed-size rule has not fired.
sleep 10
alive || fail "the program ended within ten seconds of showing its Menu"
locate_view || fail "the Menu screen is gone after ten seconds"
[ "$vx $vy $W $H" = "$first_geometry" ] || fail "the view moved from $first_geometry to $vx $vy $W $H"
echo "ok: $compositor: wholly on the screen and still running ten seconds later"

if ! can_inject; then
    echo "$compositor offers no way to inject input: dialogs, play and Alt+F4 are not checked here"
    exit 0
fi

# wait_for_screen DIGEST MESSAGE: waits until the view looks as the digest
# says; fails with the message after 30 seconds.
looks_like() { shot && [ "$(view_hash)" = "$1" ]; }
wait_for_screen() { within 30 looks_like "$1" || fail "$2"; }

# A dialog opens over the Menu (the view looks different) and Escape closes
# it (the view looks as before).
menu=$(view_hash)
key alt+h
wait_for_new_screen "$menu"
opened=$(view_hash)
key a
wait_for_new_screen "$opened"
# The menu closing alone would show the bare Menu screen again.
[ "$(view_hash)" != "$menu" ] || fail "the Help menu closed, but no About box opened"
alive || fail "the program ended when the About box opened"
key Escape
wait_for_screen "$menu" "Escape did not close the About box"
echo "ok: $compositor: the About box opens and closes"

key ctrl+p
wait_for_new_screen "$menu"
alive || fail "the program ended when the print dialog opened"
key Escape
wait_for_screen "$menu" "Escape did not close the print dialog"
echo "ok: $compositor: the print dialog opens and closes"

# A category by clicks (play_category_by_clicks), from the Menu as it was.
play_category_by_clicks 0
[ "$(view_hash)" != "$menu" ] || fail "the Menu looks as before the category was played"
echo "ok: $compositor: a category played to its end by clicks"

key alt+F4
wait_for_exit 30
[ "$status" -eq 0 ] || fail "Alt+F4: exit status $status"
echo "ok: $compositor: Alt+F4 ends the program with status 0"
