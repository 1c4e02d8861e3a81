# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end tests. Gives each test its own X server with a
# window manager, starts the real program in it, and reads the screen back.
# Everything a test starts is stopped when it exits, however it exits.
#   E2E_DESKTOP      the window manager: openbox (the default), xfwm4, kwin, mutter
#                    or i3 (tiling: the window gets a tile, not the screen)
#   E2E_SCALE        the program's scale factor (QT_SCALE_FACTOR), 1 by default
#   E2E_LAYOUT_DUMP  the layout_dump program of the same build, which prints the
#                    game's rectangles for a client size (the build sets it)
#   E2E_PATIENCE     how many times the usual bound a wait may last (4 by default)
set -euo pipefail

program=${1:?usage: $0 path/to/verbolandia}
desktop=${E2E_DESKTOP:-openbox}
scale=${E2E_SCALE:-1}
work=$(mktemp -d)
background=()
# Process groups: a window manager started through dbus-run-session leaves
# the bus and the services it started running unless the whole group is ended.
groups=()
app=

# Process ids are few (32768 by default) and many tests run at once, so the id
# of a process that has ended soon names another test's process. Each process
# a test starts is known by its id and its start time, and only a process
# that still has both is signalled.
declare -A born=()
start_time() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
    stat=${stat##*) }
    set -- $stat
    echo "${20}"
}
# track PID: remembers the process that was just started.
track() { born[$1]=$(start_time "$1"); }
# signal_own SIGNAL PID: signals the process if it is still the one started.
signal_own() {
    local now
    now=$(start_time "$2")
    [ -n "$now" ] && [ "$now" = "${born[$2]:-}" ] && kill "-$1" "$2" 2>/dev/null
}
# signal_group SIGNAL PID: signals the process group the process leads. While
# any member of a group lives its id is not given to a new process, so with
# the leader gone the group can only be the test's own.
signal_group() {
    local now
    now=$(start_time "$2")
    if [ -z "$now" ] || [ "$now" = "${born[$2]:-}" ]; then
        kill "-$1" -- "-$2" 2>/dev/null
    else
        return 1
    fi
}

cleanup() {
    local pid
    [ -n "$app" ] && signal_own TERM "$app" || true
    for pid in "${groups[@]}"; do signal_group TERM "$pid" || true; done
    for pid in "${background[@]}"; do signal_own TERM "$pid" || true; done
    # A window manager writes its settings on its way out (KWin its kwinrc,
    # into the work folder): the folder goes once every group has ended.
    for pid in "${groups[@]}"; do
        poll_for 100 eval '! signal_group 0 "$pid"' || signal_group KILL "$pid" || true
    done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -n "${app:-}" ]; then
        if kill -0 "$app" 2>/dev/null; then
            echo "--- the program is running; its windows:" >&2
            local w
            for w in $(xdotool search --pid "$app" 2>/dev/null); do
                echo "  $w '$(xdotool getwindowname "$w" 2>/dev/null)'" >&2
            done
        else
            # 0 is a quiet end (a size rule); above 128, a signal.
            local ended=0
            wait "$app" 2>/dev/null || ended=$?
            echo "--- the program has ended, status $ended" >&2
        fi
    fi
    [ -s "$work/err.log" ] && { echo "--- program's stderr:" >&2; cat "$work/err.log" >&2; }
    [ -s "$work/wm.log" ] && { echo "--- window manager's output:" >&2; tail -n 40 "$work/wm.log" >&2; }
    [ -s "$work/xvfb.log" ] && { echo "--- X server's output:" >&2; tail -n 20 "$work/xvfb.log" >&2; }
    exit 1
}

# A wait's bound is how long a test may wait before it calls the program
# broken, not how long the program should take: each bound below is the time
# a quiet machine needs with room to spare, multiplied by E2E_PATIENCE (4
# unless set), so a program built with the sanitizers on two busy cores
# still makes it. A wait that succeeds ends at once, however long its bound.
patience=${E2E_PATIENCE:-4}

# Polls a command until it succeeds; gives up after the timeout in tenths of
# a second.
poll_for() {
    local tenths=$1; shift
    local i
    for ((i = 0; i < tenths; i++)); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}
# The same, the timeout times the patience.
wait_until() {
    local tenths=$(($1 * patience)); shift
    poll_for "$tenths" "$@"
}

# The name the running window manager gives itself (EWMH), or nothing yet.
window_manager_name() {
    local check
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
    grep -q 'window id' <<<"$check" || return 1
    check=$(xprop -id "${check##* }" _NET_WM_NAME 2>/dev/null) || return 1
    grep -q '= "' <<<"$check" || return 1
    sed -E 's/^[^"]*"(.*)"$/\1/' <<<"$check"
}

# start_window_manager: the window manager of $desktop on $DISPLAY, in a
# process group of its own. KWin, Mutter and xfwm4 want a session bus.
start_window_manager() {
    local -a command
    case $desktop in
        openbox) command=(openbox --sm-disable) ;;
        xfwm4) command=(dbus-run-session -- xfwm4 --sm-client-disable) ;;
        kwin) command=(dbus-run-session -- kwin_x11) ;;
        mutter) command=(dbus-run-session -- mutter --x11 --replace --sm-disable) ;;
        # A configuration of the test's own: without one, i3 asks for one
        # in a dialog of its own. Its bar stands at the bottom.
        i3) printf 'font pango:DejaVu Sans 9\nbar {\n    status_command true\n}\n' >"$work/i3.conf"
            command=(i3 -c "$work/i3.conf") ;;
        *) fail "unknown desktop '$desktop'" ;;
    esac
    setsid "${command[@]}" >>"$work/wm.log" 2>&1 &
    wm=$!
    track $wm
    groups+=($wm)
    # Ready once it names itself; given up at once when it ends without.
    wait_until 300 eval 'window_manager_name >/dev/null || ! signal_own 0 $wm' && window_manager_name >/dev/null
}

# start_display WIDTH HEIGHT: Xvfb on a free display number, then the window
# manager. The size is in the program's pixels: the screen has E2E_SCALE
# times as many device pixels each way (screen_width, screen_height).
start_display() {
    screen_width=$(($1 * scale)) screen_height=$(($2 * scale))
    mkdir -m 700 "$work/runtime" "$work/config"
    export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config HOME=$work
    unset WAYLAND_DISPLAY PULSE_SERVER
    # No sound server: the game is silent, and must not start one of its own.
    printf 'autospawn = no\n' >"$work/pulse-client.conf"
    export PULSE_CLIENTCONFIG=$work/pulse-client.conf
    # Xvfb picks a free display number itself; on a machine starting many X
    # servers at once the display it reports has now and then not answered,
    # or stopped answering before the window manager connected. Such a
    # server, and its window manager, are replaced by new ones.
    local attempt xvfb
    for attempt in 1 2 3; do
        : >"$work/display"
        Xvfb -displayfd 3 -screen 0 "${screen_width}x${screen_height}x24" -nolisten tcp \
            3>"$work/display" 2>>"$work/xvfb.log" &
        xvfb=$!
        track $xvfb
        background+=($xvfb)
        wait_until 100 test -s "$work/display" || fail "Xvfb did not start"
        export DISPLAY=:$(head -n1 "$work/display")
        if wait_until 100 eval 'kill -0 $xvfb 2>/dev/null && xdpyinfo >/dev/null 2>&1'; then
            start_window_manager && return
            echo "$desktop did not start on $DISPLAY (attempt $attempt)" >&2
            signal_group TERM "$wm" || true
        else
            echo "Xvfb on $DISPLAY does not answer (attempt $attempt)" >&2
        fi
        signal_own TERM "$xvfb" || true
    done
    fail "$desktop did not start on an X server that answered"
}

# The program's main window: the visible window of its process whose caption
# carries the version (the caption is set at the first paint).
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

# start_sound_server: a private PulseAudio with one null sink, "nul", the
# default sink, as the sound tests use; its process id in $server. The
# program finds it through PULSE_SERVER.
start_sound_server() {
    export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/native PULSE_COOKIE=$work/cookie
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disable-shm=yes \
        --load="module-null-sink sink_name=nul" \
        --load="module-native-protocol-unix socket=$XDG_RUNTIME_DIR/native auth-anonymous=1" \
        >"$work/pulseaudio.log" 2>&1 &
    server=$!
    track $server
    background+=($server)
    wait_until 150 eval 'pactl info >/dev/null 2>&1' || fail "the sound server did not start"
    pactl set-default-sink nul
}

start_program() {
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale "$program" >"$work/out.log" 2>"$work/err.log" &
    app=$!
    track $app
}

# Waits until the main window is the active one: keys go to the active
# window, and a loaded window manager gives a new window the focus a moment
# after it is shown.
wait_for_focus() {
    wait_until 100 eval '[ "$(xdotool getactivewindow 2>/dev/null)" = "$frame" ]' \
        || fail "${1:-the main window did not get the focus}"
}

# The same after a dialog or menu has closed: the window manager sends its
# own keys (Alt+F4) to the active window, and gives the focus back a moment
# after the dialog is gone.
wait_for_focus_back() { wait_for_focus "the main window did not get the focus back"; }

# Takes the maximized main window out of that state with a double-click on
# its caption (Openbox), which changes its size, and waits a moment for the
# program to end. On a loaded machine the two clicks can reach the window
# manager too far apart to make a double-click, so it is repeated while the
# program runs.
unmaximize_by_caption() {
    local i
    read_geometry "$frame"
    read_frame_extents "$frame"
    ((ft > 0)) || fail "the window manager drew no caption"
    for ((i = 0; i < 5; i++)); do
        alive || return 0
        xdotool mousemove $((wx + ww / 2)) $((wy - ft / 2)) click --repeat 2 --delay 80 1
        poll_for $((10 * patience)) eval '! alive' && return 0
    done
    return 0
}

# Waits for the program to end; sets status. Fails after the timeout in
# seconds, which is not stretched by the patience: the program is to end at
# once, so this bound is part of what the tests check.
wait_for_exit() {
    local seconds=$1
    poll_for $((seconds * 10)) eval '! kill -0 "$app" 2>/dev/null' || fail "the program did not end"
    status=0
    wait "$app" || status=$?
    app=
}

alive() { kill -0 "$app" 2>/dev/null; }

# The visible windows of the program: its main window, and a menu or dialog
# while one is open.
windows() { xdotool search --onlyvisible --pid "$app" 2>/dev/null | wc -l; }

# Window geometry, absolute: sets wx wy ww wh.
read_geometry() {
    local info
    info=$(xwininfo -id "$1")
    wx=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    wy=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    ww=$(awk '/^ *Width:/ {print $NF}' <<<"$info")
    wh=$(awk '/^ *Height:/ {print $NF}' <<<"$info")
}

# The whole screen into $work/shot.png. A picture of another size is taken
# again, and said so, for a crop of it would read outside it (seen once,
# under Mutter on a loaded machine: every crop of a second's screenshots
# failed).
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

# pixel X Y: "r,g,b" of the last screenshot at screen coordinates.
pixel() {
    convert "$work/shot.png" -crop "1x1+$1+$2" -depth 8 txt:- | tail -n1 \
        | sed -E 's/^[^(]*\(([0-9]+),([0-9]+),([0-9]+).*/\1,\2,\3/'
}

# crop_hash X Y W H: a digest of that part of the last screenshot.
crop_hash() {
    convert "$work/shot.png" -crop "${3}x${4}+$1+$2" +repage -depth 8 rgb:- | md5sum | cut -d' ' -f1
}

ivory=248,244,202
black=0,0,0

# ivory_rows X: the rows, counted from the frame's top, of the first 80 where
# column X of the last screenshot is ivory.
ivory_rows() {
    convert "$work/shot.png" -crop "1x80+$1+$wy" +repage -depth 8 txt:- \
        | awk -F'[,: ()]+' '/^[0-9]/ && $3 == 248 && $4 == 244 && $5 == 202 { print $2 }'
}

# read_layout: the game's rectangles for a view of W x H, as the game itself
# computes them, by name into layout ("left top right bottom"); asked again
# only when the size changes.
declare -A layout=()
layout_size=
read_layout() {
    [ "$W $H" = "$layout_size" ] && return 0
    local dump=${E2E_LAYOUT_DUMP:-} lines name rect
    [ -x "$dump" ] || fail "E2E_LAYOUT_DUMP names no layout_dump program: '$dump'"
    lines=$("$dump" "$W" "$H") || fail "layout_dump $W $H failed"
    layout=()
    while read -r name rect; do layout[$name]=$rect; done <<<"$lines"
    for name in categoryOval{0..5} choiceOval{0..2} pointsValueBox; do
        [ -n "${layout[$name]:-}" ] || fail "layout_dump $W $H gave no $name"
    done
    layout_size="$W $H"
}

# After the frame is up: finds the view (the client area below the menu bar)
# by its first ivory row, and reads the game's rectangles for its size. Sets
# vx vy W H, the ovals' columns (leftL leftR rightL rightR), their rows'
# tops (rowTop), their height (ovalHeight) and the points box (pointsBox).
locate_view() {
    read_geometry "$frame"
    shot
    # The first row below the frame's top that is ivory at both the left
    # edge and the middle: the menu bar is grey, the Menu screen ivory.
    vy=$(comm -12 <(ivory_rows $((wx + 1)) | sort) <(ivory_rows $((wx + ww / 2)) | sort) | sort -n | head -n1)
    [ -n "$vy" ] || return 1
    vy=$((wy + vy))
    vx=$wx
    W=$ww
    H=$((wy + wh - vy))
    ((W > 0 && H > 0)) || return 1
    read_layout
    local -a left0=(${layout[categoryOval0]}) right0=(${layout[categoryOval1]})
    local -a left1=(${layout[categoryOval2]}) left2=(${layout[categoryOval4]})
    leftL=${left0[0]} leftR=${left0[2]} rightL=${right0[0]} rightR=${right0[2]}
    rowTop=(${left0[1]} ${left1[1]} ${left2[1]})
    ovalHeight=$((left0[3] - left0[1]))
    pointsBox=(${layout[pointsValueBox]})
}

# centre NAME: screen coordinates of the centre of the game's rectangle NAME.
centre() {
    local l t r b
    read -r l t r b <<<"${layout[$1]}"
    echo "$((vx + (l + r) / 2)) $((vy + (t + b) / 2))"
}
# Screen coordinates of the centre of category oval k (0..5) or choice oval p (0..2).
category_centre() { centre "categoryOval$1"; }
choice_centre() { centre "choiceOval$1"; }

view_hash() { crop_hash "$vx" "$vy" "$W" "$H"; }
points_hash() {
    crop_hash $((vx + pointsBox[0])) $((vy + pointsBox[1])) \
        $((pointsBox[2] - pointsBox[0])) $((pointsBox[3] - pointsBox[1]))
}

# Waits until the view differs from the given digest and then holds still for
# two screenshots, so that a redraw is read whole. Fails after ten seconds
# times the patience.
wait_for_new_screen() {
    local before=$1 previous current i
    for ((i = 0; i < 100 * patience; i++)); do
        shot
        current=$(view_hash)
        if [ "$current" != "$before" ] && [ "$current" = "${previous:-}" ]; then
            return 0
        fi
        previous=$current
        sleep 0.1
    done
    fail "the screen did not change"
}

# Plays category k (0..5) to its end by clicks; sets wrong to the number of
# wrong clicks. The choices are shuffled, so each word is answered by trying
# them from the top: a right answer brings the next word with its 4 points on
# offer (the points box looks as at the word's start), a wrong one halves them
# (it looks different), and the fifth right answer brings back the ivory Menu.
play_category_by_clicks() {
    local k=$1 word p four before x y
    read -r x y <<<"$(category_centre "$k")"
    before=$(view_hash)
    click "$x" "$y"
    wait_for_new_screen "$before"
    [ "$(pixel $((vx + 1)) $((vy + H / 2)))" = "$black" ] || fail "category $k did not bring the Play screen"
    wrong=0
    for word in 1 2 3 4 5; do
        four=$(points_hash)
        for p in 0 1 2; do
            read -r x y <<<"$(choice_centre "$p")"
            before=$(view_hash)
            click "$x" "$y"
            wait_for_new_screen "$before"
            if [ "$(pixel $((vx + 1)) $((vy + 1)))" = "$ivory" ]; then
                [ "$word" -eq 5 ] || fail "the Menu came back after word $word"
                return 0
            fi
            [ "$(points_hash)" = "$four" ] && continue 2
            wrong=$((wrong + 1))
            [ "$p" -lt 2 ] || fail "word $word: the third choice was wrong as well"
        done
    done
    fail "category $k still on the Play screen after five right answers"
}

# Starts the program on a fresh display and waits for its Menu screen.
start_game() {
    start_display "$1" "$2"
    start_program
    wait_until 150 find_frame || fail "no main window with the title"
    wait_until 50 locate_view || fail "no ivory Menu screen below the menu bar"
}

# XTest events reach the server in order, so the click lands where the pointer
# was moved to. (No --sync: it stalls when the pointer is already there.)
click() { xdotool mousemove "$1" "$2" click 1; }

# The frame (the window manager's decoration around the client window):
# sets fl fr ft fb from _NET_FRAME_EXTENTS, zero where there is none.
read_frame_extents() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null)
    fl=0 fr=0 ft=0 fb=0
    if grep -q '= ' <<<"$extents"; then
        IFS=', ' read -r fl fr ft fb <<<"${extents#*= }"
    fi
}

# The tile i3 gave the window, below i3's own title bar, as i3 tells it:
# sets px py pw ph.
read_tile() {
    read -r px py pw ph < <(i3-msg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("window") == int(sys.argv[1]):
        r, w = node["rect"], node["window_rect"]
        print(r["x"] + w["x"], r["y"] + w["y"], w["width"], w["height"])
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))' "$frame")
    [ -n "${ph:-}" ] || fail "i3 knows no tile of window $frame"
}

# The window, its decoration included, lies wholly on the screen.
check_on_screen() {
    read_geometry "$frame"
    read_frame_extents "$frame"
    ((wx - fl >= 0 && wy - ft >= 0)) || fail "the window's frame starts at $((wx - fl)),$((wy - ft)), off the screen"
    ((wx + ww + fr <= screen_width && wy + wh + fb <= screen_height)) \
        || fail "the window's frame ends at $((wx + ww + fr)),$((wy + wh + fb)), beyond the ${screen_width}x$screen_height screen"
}

# red_rows X: the rows of the view, counted from its top, where column X of
# the view is the help box's red outline in the last screenshot.
red_rows() {
    convert "$work/shot.png" -crop "1x$H+$((vx + $1))+$vy" +repage -depth 8 txt:- \
        | awk -F'[,: ()]+' '/^[0-9]/ && $3 == 255 && $4 == 0 && $5 == 0 { print $2 }'
}

# The Menu's help box stands whole on the screen: down the middle of the
# view its red outline is crossed twice (top and bottom edge), with ivory
# inside it below the top edge and ivory below the bottom edge.
check_help_box() {
    local rows top bottom
    rows=$(red_rows $((W / 2)))
    [ -n "$rows" ] || fail "no red outline of the help box down the middle of the view"
    top=$(head -n1 <<<"$rows")
    bottom=$(tail -n1 <<<"$rows")
    ((bottom - top > 8)) || fail "the help box's outline has no bottom edge on the screen (rows $top to $bottom)"
    ((vy + bottom < screen_height - 1)) || fail "the help box's bottom edge is at the screen's edge"
    [ "$(pixel $((vx + W / 2)) $((vy + bottom + 2)))" = "$ivory" ] || fail "no ivory below the help box"
}
