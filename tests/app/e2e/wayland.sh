#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland compositor, natively: it starts maximized, its Menu
# screen lies wholly on the screen with the help box's bottom edge in sight,
# and it is still running, at the same size, ten seconds later (a first paint
# made before the compositor settled the size would have ended it). Above the
# menu bar stands the game's own caption: it reads the window's title, and
# its right end, where a title bar has its buttons, shows none. Where the
# compositor lets a test inject input: clicks, a double-click, a right-click
# and a drag on the caption change nothing, nor does the compositor's key
# that tiles a window; the compositor's minimize hides the window and its
# restore brings the game back as it was; the About box and the print dialog
# open and close, a category is played to its end by clicks, and Alt+F4 ends
# the program with status 0.
#   wayland.sh path/to/verbolandia weston|mutter|kwin [path/to/wayland-fake-input]
source "$(dirname "$0")/wayland-session.sh"

start_game 1280 800 view
read -r vx vy W H <<<"$view"
echo "$desktop: ${W}x$H view at $vx,$vy on the ${screen_width}x$screen_height screen"
[ "$W" -ge 780 ] && [ "$H" -ge 540 ] || fail "the view is only ${W}x$H"

# The whole client area is on the screen. The Menu screen puts its first row
# of ovals a margin in from both sides and from the top (the game's layout,
# as session.sh reads it), and the help box's bottom edge h2/2 + 1 rows above
# the bottom, where the box is two text lines (2 h2) high between its
# outlines; the menu bar stands above it. Had the window run off the screen
# on any side, the part seen would miss that side's margin.
check_view_on_screen() {
    local runs y x first last red oval_top oval_bottom leftL rightR
    read -r leftL oval_top _ oval_bottom <<<"$(layout_rect "$view" categoryOval0)"
    read -r _ _ rightR _ <<<"$(layout_rect "$view" categoryOval1)"
    y=$((vy + oval_top + (oval_bottom - oval_top) / 2))
    runs=$(row_runs "$y" | awk -v c="$ivory" -v l="$vx" -v r="$((vx + W - 1))" '$3 != c && $1 > l && $2 < r')
    first=$(head -n1 <<<"$runs" | cut -d' ' -f1)
    last=$(tail -n1 <<<"$runs" | cut -d' ' -f2)
    [ $((first - vx - leftL)) -ge -2 ] && [ $((first - vx - leftL)) -le 2 ] \
        || fail "the left ovals start $((first - vx)) pixels into the view, not $leftL: the view runs off the left"
    [ $((last + 1 - vx - rightR)) -ge -2 ] && [ $((last + 1 - vx - rightR)) -le 2 ] \
        || fail "the right ovals end at $((last + 1 - vx)) in the view, not $rightR: the view runs off the right"

    read -r x _ < <(category_centre "$view" 0)
    first=$(column_runs "$x" | awk -v c=255,255,0 '$3 == c { print $1; exit }')
    [ $((first - vy - oval_top)) -ge -2 ] && [ $((first - vy - oval_top)) -le 2 ] \
        || fail "the first oval starts at $((first - vy)) in the view, not $oval_top: the view runs off the top"

    # The menu bar, whole, just above the view (under a line of its own).
    [ -n "$(column_runs $((vx + 1)) | awk -v top="$vy" '$2 < top && $2 >= top - 3 && $2 - $1 >= 15')" ] \
        || fail "no menu bar of its full height above the view: the window runs off the top"

    red=($(column_runs $((vx + W / 2)) | awk '$3 == "255,0,0" { print $2 }' | tail -n2))
    [ ${#red[@]} -eq 2 ] || fail "the help box does not show both its red edges: its bottom is off the screen"
    local h2=$(((red[1] - red[0] - 4) / 2))
    local bottom=$((red[1] - 2 + h2 / 2))
    [ $((vy + H - bottom)) -ge -1 ] && [ $((vy + H - bottom)) -le 1 ] \
        || fail "the help box ends at ${red[1]}, so the view should end at $bottom, but the screen shows it end at $((vy + H))"
    [ "$bottom" -le "$screen_height" ] || fail "the view ends at $bottom, below the screen"
}
check_view_on_screen
first_geometry=$view

# The caption: down a column near the window's right edge, where the title
# does not reach, the run of one colour at least 15 rows long that ends at
# most 3 rows above the menu bar's. Sets cap_top and cap_bottom.
locate_caption() {
    local runs menu_top
    runs=$(column_runs $((vx + W - 5)) | awk -v top="$vy" '$2 < top')
    menu_top=$(awk -v top="$vy" '$2 >= top - 3 && $2 - $1 >= 15 { m = $1 } END { print m }' <<<"$runs")
    [ -n "$menu_top" ] || return 1
    read -r cap_top cap_bottom < <(awk -v m="$menu_top" \
        '$2 < m && $2 >= m - 3 && $2 - $1 >= 15 { t = $1; b = $2 } END { if (t != "") print t, b }' <<<"$runs")
    [ -n "${cap_top:-}" ]
}

# The caption reads the title, as OCR makes it out of the screenshot: the
# credit, today's date, a time and the version. (Or yesterday's date, for a
# test that runs across midnight.)
check_caption_text() {
    local text today yesterday
    locate_caption || fail "no caption strip above the menu bar"
    convert "$work/shot.png" -crop "${W}x$((cap_bottom + 1 - cap_top))+$vx+$cap_top" +repage \
        -resize 300% -colorspace gray "$work/caption.png"
    # Some releases' OCR reads a "--" as one long dash.
    text=$(tesseract "$work/caption.png" - --psm 7 2>/dev/null | head -n1 | sed 's/ [—–] / -- /g')
    today=$(date +%-m/%-d/%y)
    yesterday=$(date -d yesterday +%-m/%-d/%y)
    grep -Eq "^Verbolandia, Spanish words for English speakers -- ($today|$yesterday) ([0-9]|1[0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9] -- Version D615\$" <<<"$text" \
        || fail "the caption reads '$text'"
    echo "ok: $desktop: the caption reads '$text'"
}

# The window's top-right 250 x 48 pixels hold no button: each row there is
# one colour, and the caption's rows are its background.
check_no_buttons() {
    local left=$((vx + W - 250)) rows
    rows=$(convert "$work/shot.png" -crop "250x48+$left+$cap_top" +repage -depth 8 txt:- \
        | awk -F'[,: ()]+' '/^[0-9]/ { c[$2] = c[$2] " " $3 "," $4 "," $5 }
            END { for (y in c) { n = split(c[y], p, " "); s = p[1]; for (i = 2; i <= n; i++) if (p[i] != s) { s = "mixed"; break }
                  print y, s } }' | sort -n)
    [ "$(wc -l <<<"$rows")" -eq 48 ] || fail "the window's top-right corner is not 48 rows high on the screen"
    ! grep -q mixed <<<"$rows" || fail "something stands in the caption's top-right corner, rows $(awk '$2 == "mixed" { printf "%s ", $1 }' <<<"$rows")"
    local background
    background=$(awk 'NR == 1 { print $2 }' <<<"$rows")
    awk -v b="$background" -v n=$((cap_bottom - cap_top)) 'NR <= n && $2 != b { exit 1 }' <<<"$rows" \
        || fail "the caption's rows at its right end are not all its background $background"
    echo "ok: $desktop: no button at the caption's right end"
}
# The caption is the window's top: nothing stands above it but the top of
# the work area, which is the screen's top on Mutter and KWin, here without
# a panel, and the bottom of Weston's dark panel or sway's dark bar. A title
# bar drawn by the compositor or the toolkit above the game's own would stand
# there. (On sway the caption found is sway's own: the game draws none, and
# had it drawn one, sway's would stand above it.)
check_caption_on_top() {
    if [ "$desktop" = weston ] || [ "$desktop" = sway ]; then
        # sway draws a one-pixel border in a lighter blue around its title.
        local border=$([ "$desktop" = sway ] && echo 1 || echo 0)
        column_runs $((vx + W - 5)) | awk -v top=$((cap_top - border)) '$1 < top { split($3, c, ","); if (c[1] + c[2] + c[3] > 300) exit 1 }' \
            || fail "something light stands between the $desktop panel and the caption, which begins at row $cap_top"
    else
        [ "$cap_top" -eq 0 ] || fail "the caption begins at row $cap_top, not at the screen's top: something stands above it"
    fi
}
check_caption_text
check_caption_on_top
check_no_buttons

# Ten seconds running, at the same size: the fixed-size rule has not fired.
sleep 10
alive || fail "the program ended within ten seconds of showing its Menu"
locate_view view || fail "the Menu screen is gone after ten seconds"
[ "$view" = "$first_geometry" ] || fail "the view moved from $first_geometry to $view"
echo "ok: $desktop: wholly on the screen and still running ten seconds later"

if ! can_inject; then
    if can_type; then
        key alt+F4
        wait_for_exit 30 status
        [ "$status" -eq 0 ] || fail "Alt+F4: exit status $status"
        echo "ok: $desktop: Alt+F4 ends the program with status 0"
        echo "$desktop offers no way to move the pointer: the caption's presses, dialogs and play are not checked here"
    else
        echo "$desktop offers no way to inject input: dialogs, play and Alt+F4 are not checked here"
    fi
    exit 0
fi


# wait_for_screen DIGEST MESSAGE: waits until the view looks as the digest
# says; fails with the message after 30 seconds.
looks_like() { shot && [ "$(view_hash "$view")" = "$1" ]; }
wait_for_screen() { within 30 looks_like "$1" || fail "$2"; }

menu=$(view_hash "$view")

# Nothing happening is seen once something after it has: the Help menu,
# opened by its key and closed again, has passed the same queue as the
# events before it. Then the game still runs, the same, at the same place.
still_the_same() {
    key alt+h
    wait_for_new_screen "$view" "$menu"
    key Escape
    wait_for_screen "$menu" "$1: the Menu did not come back after the Help menu"
    alive || fail "$1 ended the program"
    in_place "$1"
}

# in_place WHAT: the view is found where it was first, and shows the Menu.
in_place() {
    locate_view view || fail "after $1 the Menu screen is gone"
    [ "$view" = "$first_geometry" ] || fail "$1 moved the view from $first_geometry to $view"
    [ "$(view_hash "$view")" = "$menu" ] || fail "after $1 the Menu looks different"
}

# The caption, pressed as a title bar is: at its middle and at its right end.
x=$((vx + W / 2)) y=$(((cap_top + cap_bottom) / 2))
for at in "$x $y" "$((vx + W - 20)) $y"; do
    remote click $at
    remote dclick $at
    remote rclick $at
done
remote drag "$x" "$y" $((x + 300)) $((y + 200))
still_the_same "clicks, a double-click, a right-click and a drag on the caption"
echo "ok: $desktop: clicks, a double-click, a right-click and a drag on the caption change nothing"

# The compositor's key that tiles a window to the left half of the screen
# (Super+Left on both) finds the window's size fixed.
key super+Left
still_the_same "Super+Left"
echo "ok: $desktop: Super+Left leaves the window as it is"

# Minimized, the window leaves the screen and the game runs on; restored, it
# is back as it was.
menu_gone() { ! locate_view seen; }
remote minimize
within 30 menu_gone || fail "the compositor's minimize left the Menu on the screen"
# The view is looked for where it was.
view=$first_geometry
alive || fail "minimizing the window ended the program"
remote restore
wait_for_screen "$menu" "the compositor's restore did not bring the Menu back as it was"
alive || fail "restoring the window ended the program"
in_place "the restore"
echo "ok: $desktop: minimized and restored, the game goes on at the same size"

# A dialog opens over the Menu (the view looks different) and Escape closes
# it (the view looks as before).
key alt+h
wait_for_new_screen "$view" "$menu"
opened=$(view_hash "$view")
key a
wait_for_new_screen "$view" "$opened"
# The menu closing alone would show the bare Menu screen again.
[ "$(view_hash "$view")" != "$menu" ] || fail "the Help menu closed, but no About box opened"
alive || fail "the program ended when the About box opened"
key Escape
wait_for_screen "$menu" "Escape did not close the About box"
echo "ok: $desktop: the About box opens and closes"

key ctrl+p
wait_for_new_screen "$view" "$menu"
alive || fail "the program ended when the print dialog opened"
key Escape
wait_for_screen "$menu" "Escape did not close the print dialog"
echo "ok: $desktop: the print dialog opens and closes"

# A category by clicks (play_category_by_clicks), from the Menu as it was.
play_category_by_clicks "$view" 0 wrong
[ "$(view_hash "$view")" != "$menu" ] || fail "the Menu looks as before the category was played"
echo "ok: $desktop: a category played to its end by clicks"

# Mutter and KWin take Alt+F4 themselves and ask the window to close.
key alt+F4
wait_for_exit 30 status
[ "$status" -eq 0 ] || fail "Alt+F4: exit status $status"
echo "ok: $desktop: Alt+F4 ends the program with status 0"
