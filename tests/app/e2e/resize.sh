#!/usr/bin/env bash
# A change of the window's size after the first paint ends the program at
# once, with status 0 and without a message. openbox keeps a maximized
# window's size against a plain resize request, so where that leaves the
# window as it was, the size is changed the way a player would: a
# double-click on the caption takes the window out of the maximized state.
source "$(dirname "$0")/session.sh"

start_game 1280 800
xdotool windowsize "$frame" 1000 700
sleep 0.5
if alive; then
    read_geometry "$frame"
    [ "$ww $wh" = "$W $((H + vy - wy))" ] || fail "resized to ${ww}x$wh and still running"
    echo "the resize request left the maximized window as it was; double-clicking the caption"
    xdotool mousemove $((W / 2)) $((wy / 2)) click --repeat 2 --delay 80 1
fi
wait_for_exit 10
[ "$status" -eq 0 ] || fail "exit status $status after the resize"
echo "ok: a changed size ends the program with status 0"
