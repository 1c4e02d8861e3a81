#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program starts maximized, its window lies wholly on the screen, its
# Menu screen fills the client area below the menu bar with the help box
# whole, the caption carries the credit, the time and the version, a repaint
# (Ctrl+N) finds the size of the first paint, the game is still running ten
# seconds later, dragging the caption or a right press on it neither moves
# nor resizes the window, the menu bar opens with the mouse, and where the
# window manager tells the frame of a window before it is mapped, the
# program foretold the geometry the window keeps. On the desktop that E2E_DESKTOP
# names (session.sh), at the scale E2E_SCALE.
source "$(dirname "$0")/session.sh"

# The start-up trace tells the geometry the program foretold, and when the
# first paint came.
export VERBOLANDIA_STARTUP_TRACE=1
start_game 1280 800 view
started=$SECONDS
read -r vx vy W H <<<"$view"
geometry=$(read_geometry "$frame") || fail "the main window is gone"
read -r wx wy ww wh <<<"$geometry"

# Properties are read whole before they are searched: with pipefail, a
# "xprop | grep -q" fails when grep stops reading before xprop is done.
# i3, herbstluftwm and awesome list no maximize action: the window is
# mapped at a fixed size there, which i3 and herbstluftwm's packaged rules
# float; Window Maker takes the state off a window that cannot resize.
# Elsewhere the window stays maximized.
case $desktop in
    i3 | herbstluftwm | herbstluftwm-norules | awesome | wmaker | mwm | lwm) ;;
    *) state=$(xprop -id "$frame" _NET_WM_STATE)
       grep -q _NET_WM_STATE_MAXIMIZED_VERT <<<"$state" || fail "not maximized vertically"
       grep -q _NET_WM_STATE_MAXIMIZED_HORZ <<<"$state" || fail "not maximized horizontally" ;;
esac

if [ "$desktop" = i3 ] || [ "$desktop" = herbstluftwm ] || [ "$desktop" = herbstluftwm-norules ] \
    || [ "$desktop" = awesome ] || [ "$desktop" = wmaker ] || [ "$desktop" = mwm ] || [ "$desktop" = lwm ]; then
    # A window floated at its fixed size (i3, herbstluftwm as packaged), a
    # tile (herbstluftwm without rules), a
    # maximized window below a bar with borders of its own (awesome), a
    # window fitted to the work area (Window Maker, mwm, lwm): the view fills the
    # window below the menu bar, and the frame lies on the screen (below).
    [ "$W" -eq "$ww" ] || fail "the view is $W pixels wide in a window of $ww"
    [ $((vy + H)) -eq $((wy + wh)) ] || fail "the view does not reach the bottom of the window"
    ((ww >= screen_width * 9 / 10 && wh >= screen_height * 8 / 10)) \
        || fail "the window is ${ww}x$wh on a ${screen_width}x$screen_height screen"
else
    [ "$W" -eq "$screen_width" ] || fail "the view is $W pixels wide on a $screen_width pixel screen"
    [ $((vy + H)) -eq $((wy + wh)) ] || fail "the view does not reach the bottom of the window"
    # The window reaches the bottom of the screen: it is the maximized size (at a
    # scale factor of 2 a window of an even height may leave the last row free).
    ((screen_height - (wy + wh) >= 0 && screen_height - (wy + wh) < scale)) \
        || fail "the window ends at $((wy + wh)), not at the bottom of the screen"
fi
check_on_screen
case $desktop in mwm | lwm) check_frame_on_screen ;; esac
extents=$(read_frame_extents "$frame") || fail "the main window is gone"
read -r fl fr ft fb <<<"$extents"
check_help_box "$view"

# Openbox, xfwm4 and Mutter tell the frame of a window before it is mapped
# (_NET_REQUEST_FRAME_EXTENTS); KWin and i3 do not. Where the program was
# told, it foretold the size and place the window has once its size
# settled: the available area less the frame, in the program's pixels.
wait_until 100 grep -q 'view paint .* first$' "$work/err.log" || fail "the trace tells of no first paint"
predicted=$(sed -n 's/.* frame told, the predicted geometry \([0-9]*\)x\([0-9]*\)+\([0-9]*\)+\([0-9]*\),.*$/\3 \4 \1 \2/p' "$work/err.log" | tail -n1)
# The program waits for nothing, and predicts again at each frame told (a
# window manager may tell a plain frame first): the last prediction counts.
# On a busy machine the window manager may answer only once it has taken
# the window in, and the program says so.
case $desktop in
    openbox | xfwm4 | mutter)
        if [ -z "$predicted" ]; then
            grep -q 'the frame asked for not told before the mapping$' "$work/err.log" \
                || fail "no size was predicted on $desktop"
            echo "$desktop told the frame after the mapping: nothing was predicted"
        fi ;;
esac
# Elsewhere the frame told once the window is taken in need not give the
# geometry exactly: awesome's bar is in no work area the program can read,
# and KWin's frame at a scale of 2 is an odd number of device pixels.
case $desktop in openbox | xfwm4 | mutter) ;; *) predicted= ;; esac
if [ -n "$predicted" ]; then
    read -r px py pw ph <<<"$predicted"
    geometry=$(read_geometry "$frame") || fail "the main window is gone"
    read -r wx wy ww wh <<<"$geometry"
    [ "$((px * scale)) $((py * scale)) $((pw * scale)) $((ph * scale))" = "$wx $wy $ww $wh" ] \
        || fail "the program foretold $px,$py ${pw}x$ph (scale $scale), the window settled at $wx,$wy ${ww}x$wh"
fi

# At a scale factor above 1 the picture is drawn at the screen's own
# resolution: the title, sampled once per block of scale x scale pixels and
# blown up again, differs from what is shown. A picture drawn at the
# program's pixels and enlarged would come back the same.
if ((scale > 1)); then
    read -r _ first_row _ _ <<<"$(layout_rect "$view" categoryOval0)"
    cw=$((W / 3 / scale * scale)) ch=$((first_row / scale * scale))
    convert "$work/shot.png" -crop "${cw}x$ch+$((vx + cw))+$vy" +repage "$work/title.png"
    convert "$work/title.png" -sample $((100 / scale))% -sample $((100 * scale))% "$work/blocks.png"
    differing=$(differing_pixels "$work/title.png" "$work/blocks.png") || fail "no count of the title's differing pixels"
    echo "title at scale $scale: $differing of $((cw * ch)) pixels differ from its blown-up samples"
    ((differing > cw * ch / 1000)) || fail "the title is drawn at the program's pixels and enlarged"
fi

for corner in "0 0" "$((W - 1)) $((H / 2))" "0 $((H - 1))" "$((W - 1)) $((H - 1))"; do
    set -- $corner
    [ "$(pixel $((vx + $1)) $((vy + $2)))" = "$ivory" ] || fail "no ivory at view pixel $1,$2"
done
# Every category oval in its own colour, sampled above its name.
colours=(255,255,0 255,200,200 0,255,255 192,255,0 255,128,64 192,192,192)
read -r _ oval_top _ oval_bottom <<<"$(layout_rect "$view" categoryOval0)"
oval_height=$((oval_bottom - oval_top))
for k in 0 1 2 3 4 5; do
    read -r x y <<<"$(category_centre "$view" $k)"
    got=$(pixel "$x" $((y - oval_height * 3 / 10)))
    [ "$got" = "${colours[$k]}" ] || fail "category $k oval is $got, not ${colours[$k]}"
done

# The icon is given once the Menu is on the screen.
has_icon() { grep -q 'Icon (32 x 32)' <<<"$(xprop -id "$frame" _NET_WM_ICON)"; }
wait_until 50 has_icon || fail "the window has no 32 x 32 icon"

title=$(xdotool getwindowname "$frame")
grep -Eq '^.+ -- ([1-9]|1[0-2])/([1-9]|[12][0-9]|3[01])/[0-9]{2} ([0-9]|1[0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9] -- Version D615$' \
    <<<"$title" || fail "caption reads '$title'"

# A repaint at the size of the first paint draws normally: had the first
# paint come before the window was maximized, this one would end the game.
before=$(view_hash "$view")
wait_for_focus
key ctrl+n
sleep 0.5
alive || fail "the program ended at the repaint after Ctrl+N"
shot
[ "$(view_hash "$view")" = "$before" ] || fail "Ctrl+N changed the Menu screen"

# Still there ten seconds after the Menu came up: no window manager changed
# the size late.
sleep $((started + 10 - SECONDS > 0 ? started + 10 - SECONDS : 0))
alive || fail "the program ended within ten seconds of its start"
shot
[ "$(view_hash "$view")" = "$before" ] || fail "the Menu screen changed within ten seconds of the start"

# A click on "File" in the menu bar, between the frame's top and the view,
# shows the menu (a second window of the program); Escape closes it.
click $((wx + 20)) $(((wy + vy) / 2))
wait_until 50 eval '[ "$(windows)" -gt 1 ]' || fail "a click on the menu bar opened no menu"
key Escape
wait_until 50 eval '[ "$(windows)" -eq 1 ]' || fail "Escape did not close the menu"
alive || fail "the program ended after the menu"

# A right press on the caption opens the window manager's menu, if any;
# Escape closes it, and the window is as it was.
before="$wx $wy $ww $wh"
caption_y=$(((wy - ft) + ft / 2))
if ((ft > 0)); then
    xdotool mousemove $((W / 3)) "$caption_y" click 3
    sleep 0.5
    key Escape
    sleep 0.5
    alive || fail "the program ended after a right press on the caption"
    geometry=$(read_geometry "$frame") || fail "the main window is gone"
    read -r wx wy ww wh <<<"$geometry"
    [ "$before" = "$wx $wy $ww $wh" ] || fail "a right press on the caption changed the window from $before to $wx $wy $ww $wh"
fi

# A drag on the caption changes no window's size. KWin moves the window (it
# honours the Motif functions only for windows without an EWMH type), and
# so do herbstluftwm and awesome with a window of a fixed size (they honour
# none), and i3 from 4.25 on, which moves a floating window dragged by its
# caption (4.22 and 4.24 do not); the others leave it where it is.
if ((ft > 0)); then
    xdotool mousemove $((W / 3)) "$caption_y" mousedown 1 mousemove $((W / 3 + 80)) 200 \
        mousemove $((W / 3 + 160)) 300 mouseup 1
    sleep 0.5
    alive || fail "the program ended after the caption drag"
    read -r _ _ old_w old_h <<<"$before"
    geometry=$(read_geometry "$frame") || fail "the main window is gone"
    read -r wx wy ww wh <<<"$geometry"
    [ "$ww $wh" = "$old_w $old_h" ] || fail "the caption drag changed the window from $before to $wx $wy $ww $wh"
    if [ "$desktop" != kwin ] && [ "$desktop" != herbstluftwm ] && [ "$desktop" != awesome ] && [ "$desktop" != i3 ]; then
        [ "$before" = "$wx $wy $ww $wh" ] || fail "the caption drag moved the window from $before to $wx $wy $ww $wh"
    fi
fi

echo "ok on $desktop: ${W}x${H} view at $vx,$vy under a frame of $fl,$fr,$ft,$fb; caption '$title'; predicted: ${predicted:-none}"
