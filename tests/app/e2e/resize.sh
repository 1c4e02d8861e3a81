#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# What a player can do to the window's size, per desktop (E2E_DESKTOP).
# On Openbox the window can still leave the maximized state (a caption
# double-click), and a change of the window's size after the first paint
# ends the program at once, with status 0 and without a message. Elsewhere
# the window manager keeps the size: neither a request for another size nor
# a double-click on the caption changes it, and the game goes on.
source "$(dirname "$0")/session.sh"

start_game 1280 800 view
read -r _ _ W _ <<<"$view"
extents=$(read_frame_extents "$frame") || fail "the main window is gone"
read -r _ _ ft _ <<<"$extents"
geometry=$(read_geometry "$frame") || fail "the main window is gone"
read -r wx wy ww wh <<<"$geometry"
before="$wx $wy $ww $wh"

# What the window manager says it allows (EWMH), once the size is fixed:
# closing everywhere (Alt+F4 depends on it), and no resizing or maximizing
# where the window manager lets the program decide.
case $desktop in
    openbox) refused=() ;;
    xfwm4) refused=(RESIZE) ;;
    # KWin from Plasma 6 on offers full screen to a window of any size
    # hints; what it then does is checked at the end.
    kwin) refused=(RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT) ;;
    mutter) refused=(MOVE RESIZE MAXIMIZE_HORZ MAXIMIZE_VERT FULLSCREEN) ;;
esac
# The size hints are written just after the first paint; the window manager
# answers them a moment later.
allowed_now() { allowed=$(xprop -id "$frame" _NET_WM_ALLOWED_ACTIONS 2>/dev/null); }
refuses_all() {
    local action
    allowed_now
    for action in "${refused[@]}"; do
        grep -q "_NET_WM_ACTION_$action\b" <<<"$allowed" && return 1
    done
    return 0
}
wait_until 50 refuses_all || fail "$desktop allows one of ${refused[*]}: $allowed"
grep -q '_NET_WM_ACTION_CLOSE\b' <<<"$allowed" || fail "$desktop does not allow closing: $allowed"
echo "allowed: ${allowed#*= }"

xdotool windowsize "$frame" 1000 700
sleep 0.5
if alive; then
    geometry=$(read_geometry "$frame") || fail "the main window is gone"
    read -r wx wy ww wh <<<"$geometry"
    [ "$ww $wh" = "${before#* * }" ] || fail "resized to ${ww}x$wh and still running"
    if ((ft > 0)); then
        echo "the resize request left the maximized window as it was; double-clicking the caption"
        xdotool mousemove $((W / 2)) $((wy - ft / 2)) click --repeat 2 --delay 80 1
    fi
fi

case $desktop in
    openbox)
        wait_for_exit 10 status
        [ "$status" -eq 0 ] || fail "exit status $status after the resize"
        echo "ok: a changed size ends the program with status 0" ;;
    *)
        sleep 1
        alive || fail "the program ended: $desktop let the size change"
        geometry=$(read_geometry "$frame") || fail "the main window is gone"
        read -r wx wy ww wh <<<"$geometry"
        [ "$before" = "$wx $wy $ww $wh" ] || fail "the window went from $before to $wx $wy $ww $wh"
        echo "ok: $desktop keeps the window at ${ww}x$wh" ;;
esac

# A window manager that offers full screen (as its menu or keys would) either
# keeps the size when asked for it, and the game goes on, or gives the window
# the screen, and the changed size ends the game with status 0.
if [ "$desktop" != openbox ] && grep -q '_NET_WM_ACTION_FULLSCREEN\b' <<<"$allowed"; then
    wmctrl -i -r "$frame" -b add,fullscreen
    sleep 1
    if alive; then
        geometry=$(read_geometry "$frame") || fail "the main window is gone"
        read -r wx wy ww wh <<<"$geometry"
        [ "$before" = "$wx $wy $ww $wh" ] || fail "full screen took the window from $before to $wx $wy $ww $wh"
        echo "ok: $desktop offers full screen and keeps the window at ${ww}x$wh"
    else
        wait_for_exit 10 status
        [ "$status" -eq 0 ] || fail "exit status $status after full screen"
        echo "ok: full screen on $desktop changed the size, which ends the program with status 0"
    fi
fi
