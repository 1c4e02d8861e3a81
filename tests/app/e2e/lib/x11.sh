# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The X11 display: an Xvfb of the test's own with the window manager that
# $desktop names, the program on it through xcb, and the screen, the windows
# and the input through the X server. Sourced by session.sh, which names the
# variables it relies on and sets ($desktop, $scale, $frame, the screen's
# size).

# The name the running window manager gives itself (EWMH), or nothing yet.
window_manager_name() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
    grep -q 'window id' <<<"$check" || return 1
    check=$(xprop -id "${check##* }" _NET_WM_NAME 2>/dev/null) || return 1
    grep -q '= "' <<<"$check" || return 1
    sed -E 's/^[^"]*"(.*)"$/\1/' <<<"$check"
}

# start_window_manager [NAME]: the window manager of $desktop on $DISPLAY, in
# a process group of its own whose id goes into the variable NAME if one is
# named. Returns non-zero if it ends without naming itself. KWin, Mutter and
# xfwm4 want a session bus.
start_window_manager() {
    local -a _command
    local _wm
    case $desktop in
        openbox) _command=(openbox --sm-disable) ;;
        xfwm4) _command=(dbus-run-session -- xfwm4 --sm-client-disable) ;;
        kwin) _command=(dbus-run-session -- kwin_x11) ;;
        mutter) _command=(dbus-run-session -- mutter --x11 --replace --sm-disable) ;;
        # A configuration of the test's own: without one, i3 asks for one
        # in a dialog of its own. Its bar stands at the bottom.
        i3) printf 'font pango:DejaVu Sans 9\nbar {\n    status_command true\n}\n' >"$work/i3.conf"
            _command=(i3 -c "$work/i3.conf") ;;
        # Tiling, with no maximized state, as packaged: its autostart
        # floats a window of a fixed size and focuses new windows. Its rules
        # come after it names itself; a copy tells when they are set.
        herbstluftwm) { cat /etc/xdg/herbstluftwm/autostart
                        printf '\n: >"%s"\n' "$work/herbstluftwm-started"; } >"$work/herbstluftwm-autostart"
            chmod +x "$work/herbstluftwm-autostart"
            _command=(herbstluftwm --autostart "$work/herbstluftwm-autostart") ;;
        # The same with an autostart of the player's own that sets no rules:
        # a window of a fixed size is tiled like any other.
        herbstluftwm-norules)
            printf '#!/bin/sh\nherbstclient set frame_gap 0\n: >"%s"\n' "$work/herbstluftwm-started" \
                >"$work/herbstluftwm-autostart"
            chmod +x "$work/herbstluftwm-autostart"
            _command=(herbstluftwm --autostart "$work/herbstluftwm-autostart") ;;
        # Dynamic, with its bar at the top, as packaged.
        awesome) _command=(awesome) ;;
        # Stacking; takes the maximized state off a window that cannot resize.
        wmaker) _command=(wmaker --no-dock --no-clip) ;;
        # Stacking, with no maximized state of EWMH: the Motif window
        # manager, which honours the Motif functions one by one, and lwm,
        # which sizes a window it is asked to but keeps it where it placed it.
        mwm) _command=(mwm) ;;
        lwm) _command=(lwm) ;;
        *) fail "unknown desktop '$desktop'" ;;
    esac
    start_group wm "${_command[@]}"
    _wm=$!
    [ -z "${1:-}" ] || printf -v "$1" %s "$_wm"
    # Ready once it names itself; given up at once when it ends without.
    wait_until 300 eval 'window_manager_ready || ! signal_own 0 $_wm' && window_manager_ready
}

# Ready once it names itself, or, for one that names no window manager
# (Window Maker sets no _NET_WM_NAME), once its EWMH check window is there;
# herbstluftwm once its autostart has set its rules.
window_manager_ready() {
    case $desktop in herbstluftwm*) [ -e "$work/herbstluftwm-started" ] || return 1 ;; esac
    window_manager_name >/dev/null && return 0
    # The Motif window manager tells itself by _MOTIF_WM_INFO on the root.
    [ "$desktop" = mwm ] && grep -q '= ' <<<"$(xprop -root _MOTIF_WM_INFO 2>/dev/null)" && return 0
    [ "$desktop" = wmaker ] && grep -q 'window id' <<<"$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null)"
}

# start_display WIDTH HEIGHT: Xvfb on a free display number, then the window
# manager. The size is in the program's pixels: the screen has $scale times
# as many device pixels each way (screen_width, screen_height).
start_display() {
    start_screen $(($1 * scale)) $(($2 * scale))
}

# start_screen WIDTH HEIGHT: the same for a screen of that many device
# pixels, whatever the scale (which may then be a fraction).
start_screen() {
    # Mutter 50 and later run on Wayland alone: with no X11 session to
    # offer (no --x11 in its options), the test has nothing to see and says
    # so as a skip. Its Wayland tests are those of wayland.sh.
    if [ "$desktop" = mutter ] && ! mutter --help 2>&1 | grep -q -- '--x11\b'; then
        echo "skipped: mutter: this Mutter has no X11 session (no --x11 among the options of mutter --help)"
        exit 77
    fi
    screen_width=$1 screen_height=$2
    private_environment
    unset WAYLAND_DISPLAY
    # Without a session bus the D-Bus library launches one itself at the
    # program's first call, from a child forked while the program's threads
    # run (X11 autolaunch); under the address sanitizer such a child can hang
    # on the allocator's lock before it runs anything, and the program with it.
    start_session_bus
    # Xvfb picks a free display number itself; on a machine starting many X
    # servers at once the display it reports may not answer, or may stop
    # answering before the window manager connects. Such a server, and its
    # window manager, are replaced by new ones.
    local attempt xvfb wm
    for attempt in 1 2 3; do
        : >"$work/display"
        Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
            3>"$work/display" 2>>"$work/xvfb.log" &
        xvfb=$!
        own $xvfb
        wait_until 100 test -s "$work/display" || fail "Xvfb did not start"
        export DISPLAY=:$(head -n1 "$work/display")
        if wait_until 100 eval 'kill -0 $xvfb 2>/dev/null && xdpyinfo >/dev/null 2>&1'; then
            start_window_manager wm && return
            echo "$desktop did not start on $DISPLAY (attempt $attempt)" >&2
            signal_group TERM "$wm" || true
        else
            echo "Xvfb on $DISPLAY does not answer (attempt $attempt)" >&2
        fi
        signal_own TERM "$xvfb" || true
    done
    fail "$desktop did not start on an X server that answered"
}

# What fail shows of the display: the tails of the window manager's and the
# X server's output.
display_report() {
    [ -s "$work/wm.log" ] && { echo "--- window manager's output:"; tail -n 40 "$work/wm.log"; }
    [ -s "$work/xvfb.log" ] && { echo "--- X server's output:"; tail -n 20 "$work/xvfb.log"; }
    return 0
}

# The program's windows, one a line: its id and its caption.
program_windows() {
    local w
    for w in $(xdotool search --pid "$app" 2>/dev/null); do
        echo "  $w '$(xdotool getwindowname "$w" 2>/dev/null)'"
    done
}

start_program() {
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$work/out.log" 2>"$work/err.log" &
    app=$!
    track $app
}

# find_frame: finds the program's main window, the visible window of its
# process whose caption carries the version (the caption is set at the first
# paint), and keeps its id in $frame.
find_frame() {
    local w
    for w in $(xdotool search --onlyvisible --pid "$app" 2>/dev/null); do
        if grep -q -- '-- Version D615$' <<<"$(xdotool getwindowname "$w" 2>/dev/null)"; then
            frame=$w
            return 0
        fi
    done
    return 1
}

# wait_for_menu NAME: waits for the main window and for the Menu screen in it,
# and puts the view (locate_view) into the variable NAME.
wait_for_menu() {
    wait_until 150 find_frame || fail "no main window with the title"
    # The Menu shows as a picture before the game begins; the game gives its
    # window the icon once it has begun (its first paint), and input counts
    # from there.
    wait_until 100 game_began || fail "the game never began: the window has no icon"
    wait_until 50 locate_view "$1" || fail "no ivory Menu screen below the menu bar"
}

# The game's icon comes in several sizes, each the scale times one of its
# images (at a fraction of a scale, none may be 32 x 32); before it, the
# window may carry a single one of the toolkit's own.
game_began() {
    (($(grep -o 'Icon ([0-9]* x [0-9]*)' <<<"$(xprop -id "$frame" _NET_WM_ICON 2>/dev/null)" | wc -l) > 1))
}

# Waits until the main window is the active one: keys go to the active
# window, and a loaded window manager gives a new window the focus a moment
# after it is shown.
wait_for_focus() {
    wait_until 100 has_focus || fail "${1:-the main window did not get the focus}"
}

# The main window is the active one (EWMH's _NET_ACTIVE_WINDOW) or, under a
# window manager that tells none (mwm), holds the keyboard's focus.
has_focus() {
    if grep -q 'window id' <<<"$(xprop -root _NET_ACTIVE_WINDOW 2>/dev/null)"; then
        [ "$(xdotool getactivewindow 2>/dev/null)" = "$frame" ]
    else
        [ "$(xdotool getwindowfocus 2>/dev/null)" = "$frame" ]
    fi
}

# The same after a dialog or menu has closed: the window manager sends its
# own keys (Alt+F4) to the active window, and gives the focus back a moment
# after the dialog is gone.
wait_for_focus_back() { wait_for_focus "the main window did not get the focus back"; }

# The visible windows of the program: its main window, and a menu or dialog
# while one is open.
windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }

# read_geometry WINDOW: "x y width height" of the window, absolute; non-zero
# if the window is gone.
read_geometry() {
    local info
    info=$(xwininfo -id "$1") || return 1
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
         /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }' <<<"$info"
}

# read_frame_extents WINDOW: "left right top bottom" of the frame (the window
# manager's decoration around the client window) from _NET_FRAME_EXTENTS,
# zero where there is none; non-zero if the window is gone.
read_frame_extents() {
    local extents left=0 right=0 top=0 bottom=0
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null) || return 1
    if grep -q '= ' <<<"$extents"; then
        IFS=', ' read -r left right top bottom <<<"${extents#*= }"
    fi
    echo "$left $right $top $bottom"
}

# The whole screen into $work/shot.png. A picture of another size is taken
# again, and said so, for a crop of it would read outside it (a loaded
# Mutter may hand back such pictures for a second).
shot() {
    local i size
    for ((i = 0; i < 20 * patience; i++)); do
        if import -window root "$work/shot.png" 2>>"$work/import.log"; then
            size=$(identify -format '%wx%h' "$work/shot.png" 2>/dev/null) || size=unreadable
            [ "$size" = "${screen_width}x$screen_height" ] && return 0
            echo "note: a screenshot came out $size; taken again" >&2
        fi
        sleep 0.1
    done
    fail "no screenshot of the whole ${screen_width}x$screen_height screen: $(tail -n 3 "$work/import.log" 2>/dev/null)"
}

# XTest events reach the server in order, so the click lands where the pointer
# was moved to. (No --sync: it stalls when the pointer is already there.)
click() { xdotool mousemove "$1" "$2" click 1; }
# move X Y: the pointer to X,Y of the screen, without a click.
move() { xdotool mousemove "$1" "$2"; }

# key KEYS...: types the keys (xdotool's names, alt+F4) into the active window,
# with no modifier but those named (send-keys.sh).
key() { bash "$(dirname "${BASH_SOURCE[0]}")/send-keys.sh" "$@"; }

# Takes the maximized main window out of that state with a double-click on
# its caption (Openbox), which changes its size, and waits a moment for the
# program to end. On a loaded machine the two clicks can reach the window
# manager too far apart to make a double-click, so it is repeated while the
# program runs.
unmaximize_by_caption() {
    local i x y w h top geometry extents
    geometry=$(read_geometry "$frame") || fail "the main window is gone"
    extents=$(read_frame_extents "$frame") || fail "the main window is gone"
    read -r x y w h <<<"$geometry"
    read -r _ _ top _ <<<"$extents"
    ((top > 0)) || fail "the window manager drew no caption"
    for ((i = 0; i < 5; i++)); do
        alive || return 0
        xdotool mousemove $((x + w / 2)) $((y - top / 2)) click --repeat 2 --delay 80 1
        poll_for $((10 * patience)) eval '! alive' && return 0
    done
    return 0
}

# The window, its decoration included, lies wholly on the screen.
check_on_screen() {
    local x y w h left right top bottom geometry extents
    geometry=$(read_geometry "$frame") || fail "the main window is gone"
    extents=$(read_frame_extents "$frame") || fail "the main window is gone"
    read -r x y w h <<<"$geometry"
    read -r left right top bottom <<<"$extents"
    ((x - left >= 0 && y - top >= 0)) || fail "the window's frame starts at $((x - left)),$((y - top)), off the screen"
    ((x + w + right <= screen_width && y + h + bottom <= screen_height)) \
        || fail "the window's frame ends at $((x + w + right)),$((y + h + bottom)), beyond the ${screen_width}x$screen_height screen"
}

# The frame as the X server has it, for a window manager that tells no
# extents (mwm): the window's ancestor just below the root lies wholly on the
# screen, all but the X border of that window (a pixel, on lwm), which may
# lie past the edge as a window manager's border often does, harmlessly.
check_frame_on_screen() {
    local x y w h b geometry
    geometry=$(read_outer_frame "$frame") || fail "the main window is gone"
    read -r x y w h b <<<"$geometry"
    ((x + b >= 0 && y + b >= 0 && x + w - b <= screen_width && y + h - b <= screen_height)) \
        || fail "the window manager's frame lies at $x,$y ${w}x$h, not on the ${screen_width}x$screen_height screen"
}

# read_outer_frame WINDOW: "x y width height border" of the window's ancestor
# just below the root (the window itself where nothing reparents it), its
# border included, and the width of that border.
read_outer_frame() {
    local w=$1 parent root info
    while :; do
        info=$(xwininfo -children -id "$w") || return 1
        root=$(awk '/Root window id:/ { print $4 }' <<<"$info")
        parent=$(awk '/Parent window id:/ { print $4 }' <<<"$info")
        [ "$parent" = "$root" ] && break
        w=$parent
    done
    info=$(xwininfo -id "$w") || return 1
    awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF } /Border width/ { b = $NF }
         /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x - b, y - b, w + 2 * b, h + 2 * b, b }' <<<"$info"
}
