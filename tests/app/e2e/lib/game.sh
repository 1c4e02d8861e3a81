# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game as a player sees it: where its view lies on the screen, the
# game's rectangles in it (from layout_dump, the screens' own layout code),
# clicks on its ovals, playing a category. Works on any display: it takes
# screenshots, clicks and reads geometry through the display file. Sourced by
# session.sh, which names the variables it relies on ($work, $frame,
# $screen_height, E2E_LAYOUT_DUMP).
#
# A view is "x y width height": the client area below the menu bar, in
# screen coordinates, as locate_view hands it back.

# read_layout WIDTH HEIGHT: the game's rectangles for a view of that size, as
# the game itself computes them: a line "name left top right bottom" each,
# relative to the view. Asked once per size; the answer is kept in the work
# folder, so that a query in a subshell finds it too. Non-zero, with the
# reason on stderr, if layout_dump gives no answer or misses a rectangle the
# tests use.
read_layout() {
    local dump=${E2E_LAYOUT_DUMP:-} kept=$work/layout-$1x$2 lines name
    if [ ! -s "$kept" ]; then
        [ -x "$dump" ] || { echo "E2E_LAYOUT_DUMP names no layout_dump program: '$dump'" >&2; return 1; }
        lines=$("$dump" "$1" "$2") || { echo "layout_dump $1 $2 failed" >&2; return 1; }
        for name in categoryOval{0..5} choiceOval{0..2} pointsValueBox; do
            grep -q "^$name " <<<"$lines" || { echo "layout_dump $1 $2 gave no $name" >&2; return 1; }
        done
        echo "$lines" >"$kept.new" && mv "$kept.new" "$kept"
    fi
    cat "$kept"
}

# layout_rect VIEW NAME: "left top right bottom" of the game's rectangle NAME
# in the view, relative to the view.
layout_rect() {
    local width height layout
    read -r _ _ width height <<<"$1"
    layout=$(read_layout "$width" "$height") || return 1
    awk -v n="$2" '$1 == n { print $2, $3, $4, $5; found = 1 } END { exit !found }' <<<"$layout"
}

# locate_view NAME: after the frame is up, finds the view by its first ivory
# row and puts it into the variable NAME; non-zero, NAME untouched, while
# there is none. Takes a screenshot, which the caller may read on. Fails the
# test if the game's layout for the view's size cannot be read.
locate_view() {
    local _geometry _wx _wy _ww _wh _vy _height
    _geometry=$(read_geometry "$frame") || return 1
    read -r _wx _wy _ww _wh <<<"$_geometry"
    shot
    # The first row below the frame's top that is ivory at both the left
    # edge and the middle: the menu bar is grey, the Menu screen ivory.
    _vy=$(comm -12 <(colour_rows "$ivory" $((_wx + 1)) "$_wy" 80 | sort) \
        <(colour_rows "$ivory" $((_wx + _ww / 2)) "$_wy" 80 | sort) | sort -n | head -n1)
    [ -n "$_vy" ] || return 1
    _vy=$((_wy + _vy))
    _height=$((_wy + _wh - _vy))
    ((_ww > 0 && _height > 0)) || return 1
    read_layout "$_ww" "$_height" >/dev/null || fail "no layout of the game for a ${_ww}x$_height view"
    printf -v "$1" %s "$_wx $_vy $_ww $_height"
}

# centre VIEW NAME: screen coordinates "x y" of the centre of the game's
# rectangle NAME.
centre() {
    local x y l t r b rect
    read -r x y _ _ <<<"$1"
    rect=$(layout_rect "$1" "$2") || return 1
    read -r l t r b <<<"$rect"
    echo "$((x + (l + r) / 2)) $((y + (t + b) / 2))"
}
# category_centre VIEW K / choice_centre VIEW P: the centre of category oval
# K (0..5) or choice oval P (0..2).
category_centre() { centre "$1" "categoryOval$2"; }
choice_centre() { centre "$1" "choiceOval$2"; }
# choice_fill VIEW P: a point of choice oval P above its word, a quarter of
# the way down: a wrong answer is judged by the pixel shown where it is
# pressed, and a press on the word's letters is none.
choice_fill() {
    local x y l t r b rect
    read -r x y _ _ <<<"$1"
    rect=$(layout_rect "$1" "choiceOval$2") || return 1
    read -r l t r b <<<"$rect"
    echo "$((x + (l + r) / 2)) $((y + t + (b - t) / 4))"
}

# view_hash VIEW / points_hash VIEW: a digest of the whole view, or of the
# box that shows the points on offer, in the last screenshot.
view_hash() { crop_hash $1; }
points_hash() {
    local x y l t r b rect
    read -r x y _ _ <<<"$1"
    rect=$(layout_rect "$1" pointsValueBox) || return 1
    read -r l t r b <<<"$rect"
    crop_hash $((x + l)) $((y + t)) $((r - l)) $((b - t))
}

# wait_for_new_screen VIEW DIGEST: waits until the view differs from the
# digest and then holds still for two screenshots, so that a redraw is read
# whole. Fails after ten seconds times the patience.
wait_for_new_screen() {
    local view=$1 before=$2 previous current i
    for ((i = 0; i < 100 * patience; i++)); do
        shot
        current=$(view_hash "$view")
        if [ "$current" != "$before" ] && [ "$current" = "${previous:-}" ]; then
            return 0
        fi
        previous=$current
        sleep 0.1
    done
    fail "the screen did not change"
}

# play_category_by_clicks VIEW K NAME: plays category K (0..5) to its end by
# clicks and puts the number of wrong clicks into the variable NAME. The
# choices are shuffled, so each word is answered by trying them from the
# top: a right answer brings the next word with its 4 points on offer (the
# points box looks as at the word's start), a wrong one halves them (it
# looks different), and the fifth right answer brings back the ivory Menu.
# Before each answer the pointer leaves for the view's corner: the next word's
# right answer can stand where the last one did, and two presses at one point
# within the toolkit's double-click interval are a double-click, whose second
# press the game ignores, as a player's quick double-click.
play_category_by_clicks() {
    local _view=$1 _k=$2 _into=$3 _word _p _four _before _x _y _w _h _wrong=0
    read -r _x _y _w _h <<<"$_view"
    local _left=$_x _top=$_y _height=$_h
    read -r _x _y <<<"$(category_centre "$_view" "$_k")"
    _before=$(view_hash "$_view")
    click "$_x" "$_y"
    wait_for_new_screen "$_view" "$_before"
    [ "$(pixel $((_left + 1)) $((_top + _height / 2)))" = "$black" ] || fail "category $_k did not bring the Play screen"
    for _word in 1 2 3 4 5; do
        _four=$(points_hash "$_view")
        for _p in 0 1 2; do
            read -r _x _y <<<"$(choice_fill "$_view" "$_p")"
            _before=$(view_hash "$_view")
            move $((_left + 1)) $((_top + 1))
            click "$_x" "$_y"
            wait_for_new_screen "$_view" "$_before"
            if [ "$(pixel $((_left + 1)) $((_top + 1)))" = "$ivory" ]; then
                [ "$_word" -eq 5 ] || fail "the Menu came back after word $_word"
                printf -v "$_into" %s "$_wrong"
                return 0
            fi
            [ "$(points_hash "$_view")" = "$_four" ] && continue 2
            _wrong=$((_wrong + 1))
            [ "$_p" -lt 2 ] || fail "word $_word: the third choice was wrong as well"
        done
    done
    fail "category $_k still on the Play screen after five right answers"
}

# start_game WIDTH HEIGHT NAME: starts the program on a fresh display of that
# size, waits for its Menu screen and puts the view into the variable NAME.
start_game() {
    start_display "$1" "$2"
    start_program
    wait_for_menu "${3:?start_game WIDTH HEIGHT NAME: the variable for the view}"
}

# check_help_box VIEW: the Menu's help box stands whole on the screen: down
# the middle of the view its red outline is crossed twice (top and bottom
# edge), with ivory inside it below the top edge and ivory below the bottom
# edge.
check_help_box() {
    local x y w h rows top bottom
    read -r x y w h <<<"$1"
    rows=$(colour_rows "$red" $((x + w / 2)) "$y" "$h")
    [ -n "$rows" ] || fail "no red outline of the help box down the middle of the view"
    top=$(head -n1 <<<"$rows")
    bottom=$(tail -n1 <<<"$rows")
    ((bottom - top > 8)) || fail "the help box's outline has no bottom edge on the screen (rows $top to $bottom)"
    ((y + bottom < screen_height - 1)) || fail "the help box's bottom edge is at the screen's edge"
    [ "$(pixel $((x + w / 2)) $((y + bottom + 2)))" = "$ivory" ] || fail "no ivory below the help box"
}
