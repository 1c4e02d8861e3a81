# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Wayland end-to-end tests, with the program and the compositor
# (weston, mutter, kwin or sway) as arguments. Starts a headless compositor of its
# own on a 1280 x 800 screen, with its own runtime folder and, for Mutter and
# KWin, its own session bus; runs the program on it natively; and sees the
# screen through the compositor's own screenshot service. Every service runs
# in a process group of its own and is ended by its group, however the test
# ends, so nothing outlives it. The generic helpers (fail, wait_until, pixel,
# crop_hash, the game's rectangles) come from session.sh.
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
here=$(dirname "${BASH_SOURCE[0]}")

compositor=${2:?usage: $0 path/to/verbolandia weston|mutter|kwin|sway [path/to/wayland-fake-input]}
fake_input=${3:-}
screen_w=1280
screen_h=800
groups=()
group_names=()
remote_pid=

wayland_cleanup() {
    local group i
    [ -n "$app" ] && signal_own TERM "$app" || true
    # The remote control first, and to its end: Mutter does not quit on TERM
    # while a screen cast of its is still open.
    if [ -n "$remote_pid" ]; then
        signal_own TERM "$remote_pid" || true
        wait_until 100 eval '! signal_own 0 "$remote_pid"' || true
    fi
    # The newest first: the compositor goes before the bus it talks to.
    for ((i = ${#groups[@]} - 1; i >= 0; i--)); do
        group=${groups[$i]}
        signal_group TERM "$group" || continue
        if ! wait_until 100 eval '! signal_group 0 "$group"'; then
            echo "note: ${group_names[$i]} outlived TERM by ten seconds and was killed" >&2
            signal_group KILL "$group" || true
        fi
    done
    cleanup
}
trap wayland_cleanup EXIT

# start_group NAME COMMAND...: runs the command as the leader of a new process
# group, so that it and everything it starts can be ended together. (A
# background job of a script is no group leader, so setsid does not fork and
# the job's pid is the group's id.)
start_group() {
    local name=$1; shift
    setsid "$@" >"$work/$name.log" 2>&1 &
    track $!
    groups+=($!)
    group_names+=("$name")
}

# The session bus of the compositor, and of everything that talks to it.
start_session_bus() {
    start_group dbus dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        --print-address=1
    wait_until 300 test -S "$XDG_RUNTIME_DIR/bus" || fail "the session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
}

# The remote-control helper (see wayland-remote.py), kept for the whole test.
start_remote() {
    coproc REMOTE { exec /usr/bin/python3 "$here/wayland-remote.py" "$@" 2>"$work/remote.log"; }
    remote_pid=$REMOTE_PID
    track "$remote_pid"
    local reply
    read -r -t 120 reply <&"${REMOTE[0]}" || true
    [ "$reply" = ready ] || fail "the $compositor remote control did not start: $(cat "$work/remote.log")"
}

# remote COMMAND...: one command to the helper; fails the test if it fails.
remote() {
    local reply
    echo "$*" >&"${REMOTE[1]}"
    read -r -t 120 reply <&"${REMOTE[0]}" || reply="no answer"
    [ "$reply" = ok ] || fail "$compositor: '$*' failed: $reply $(cat "$work/remote.log")"
}

# sway will not run as root. Run as root, the test runs sway and the program
# as nobody, with a runtime folder and a copy of the program that nobody may
# use; run by another user, as that user.
as_player=()
player_side() {
    [ "$(id -u)" -eq 0 ] || return 0
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod 755 "$work"
    mkdir -m 755 "$work/player"
    cp "$program" "$work/player/verbolandia"
    program=$work/player/verbolandia
    chown nobody:nogroup "$work/runtime" "$work/config"
}

start_compositor() {
    mkdir -m 700 "$work/runtime" "$work/config"
    export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config HOME=$work
    unset DISPLAY WAYLAND_DISPLAY PULSE_SERVER DBUS_SESSION_BUS_ADDRESS
    printf 'autospawn = no\n' >"$work/pulse-client.conf"
    export PULSE_CLIENTCONFIG=$work/pulse-client.conf
    local socket=verbolandia-$compositor
    case $compositor in
        weston)
            # Pixman draws the output in memory, so that --debug's screenshot
            # protocol has pixels to hand out; no idle time, so no screen lock.
            start_group weston weston --backend=headless-backend.so --width=$screen_w --height=$screen_h \
                --socket="$socket" --use-pixman --debug --idle-time=0 ;;
        mutter)
            start_session_bus
            # The screen cast runs over PipeWire, which needs a session manager
            # to link the stream to whoever reads it.
            start_group pipewire pipewire
            wait_until 300 test -S "$XDG_RUNTIME_DIR/pipewire-0" || fail "PipeWire did not start"
            start_group wireplumber wireplumber
            start_group mutter mutter --headless --wayland --no-x11 --wayland-display="$socket" \
                --virtual-monitor ${screen_w}x$screen_h ;;
        kwin)
            start_session_bus
            # The packaged binary carries file capabilities that a container
            # refuses to execute; a copy carries none. The two variables let
            # a client that has no desktop file of its own (this test) use the
            # screenshot and fake-input services.
            cp /usr/bin/kwin_wayland "$work/kwin_wayland"
            start_group kwin env KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1 \
                "$work/kwin_wayland" --virtual --width $screen_w --height $screen_h --socket "$socket" ;;
        sway)
            # Headless, drawn in memory (so that its screen can be read back),
            # on an output of the test's size, with a bar along the top as
            # sway's own configuration has it (that one also wants a
            # wallpaper and a terminal, which are not here).
            player_side
            printf 'output HEADLESS-1 resolution %dx%d\nbar {\n    position top\n    status_command true\n}\n' \
                $screen_w $screen_h >"$work/sway.conf"
            chmod 644 "$work/sway.conf"
            start_group sway "${as_player[@]}" env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
                WLR_RENDERER=pixman sway -c "$work/sway.conf"
            # sway names its socket itself.
            within 60 eval 'ls "$XDG_RUNTIME_DIR"/wayland-[0-9] >/dev/null 2>&1' \
                || fail "sway did not open its socket: $(tail -n 20 "$work/sway.log")"
            socket=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-[0-9] | head -n1)") ;;
        *) fail "unknown compositor $compositor" ;;
    esac
    wait_until 600 test -S "$XDG_RUNTIME_DIR/$socket" \
        || fail "$compositor did not open its socket: $(tail -n 20 "$work/$compositor.log")"
    export WAYLAND_DISPLAY=$socket
    case $compositor in
        weston)
            # The program starts on a desktop that is up, as a player's does:
            # Weston's shell draws its panel a while after the socket opens,
            # and a window maximized before that would be given the whole
            # screen and then, at the panel's coming, a smaller size.
            within 60 shell_drawn || fail "Weston's shell drew no panel and background" ;;
        mutter) start_remote mutter $screen_w $screen_h ;;
        kwin) start_remote kwin $screen_w $screen_h "$fake_input" ;;
        # Its bar is drawn a while after the socket opens. A virtual
        # keyboard joins the seat before the program starts and stays (a
        # wtype that only sleeps): a keyboard that came with the test's
        # first key would reach a window that had bound none yet.
        sway)
            within 60 sway_bar_drawn || fail "sway drew no bar"
            start_group keyboard wtype -s 3600000 ;;
    esac
}

# The bar along the top: the workspace button at its left is sway's blue.
sway_bar_drawn() { shot && [ "$(pixel 5 5)" != "$black" ]; }

# The panel along the top and the background below it are drawn: neither is
# the black of an output that shows nothing yet.
shell_drawn() {
    shot && [ "$(pixel $((screen_w / 2)) 8)" != "$black" ] \
        && [ "$(pixel $((screen_w / 2)) $((screen_h / 2)))" != "$black" ]
}

# Input reaches the window only where the compositor offers a way to inject
# it: the pointer and keys on Mutter and KWin; keys alone on sway, through
# its virtual keyboard (wtype).
can_inject() { [ "$compositor" = mutter ] || [ "$compositor" = kwin ]; }
can_type() { can_inject || [ "$compositor" = sway ]; }

# shot: the whole screen into $work/shot.png, by the compositor's own means.
shot() {
    case $compositor in
        weston)
            # weston-screenshooter writes a file named for the time into its
            # working folder and ends once it is written.
            rm -rf "$work/shots" && mkdir "$work/shots"
            (cd "$work/shots" && timeout 60 weston-screenshooter) >>"$work/screenshooter.log" 2>&1 \
                || fail "weston-screenshooter failed: $(cat "$work/screenshooter.log")"
            mv "$work"/shots/*.png "$work/shot.png" ;;
        sway) timeout 60 grim "$work/shot.png" 2>>"$work/grim.log" || fail "grim failed: $(cat "$work/grim.log")" ;;
        *)
            remote shot "$work/shot.ppm"
            convert "$work/shot.ppm" "$work/shot.png" ;;
    esac
}

click() { remote click "$1" "$2"; }
key() {
    if [ "$compositor" = sway ]; then
        # alt+F4: the modifiers held while the last key is pressed, then let go.
        local keys=$1 held=() args=() m
        while [[ $keys == *+* ]]; do held+=("${keys%%+*}"); keys=${keys#*+}; done
        for m in "${held[@]}"; do args+=(-M "$m"); done
        args+=(-k "$keys")
        for m in "${held[@]}"; do args+=(-m "$m"); done
        timeout 30 wtype "${args[@]}" || fail "wtype $1 failed"
    else
        remote key "$1"
    fi
}

start_program() {
    "${as_player[@]}" env QT_QPA_PLATFORM=wayland "$program" >"$work/out.log" 2>"$work/err.log" &
    app=$!
    track $app
}

# column_runs X / row_runs Y: "first last r,g,b" for each run of one colour
# down column X or along row Y of the last screenshot.
column_runs() { convert "$work/shot.png" -crop "1x$screen_h+$1+0" +repage -depth 8 txt:- | colour_runs; }
row_runs() { convert "$work/shot.png" -crop "${screen_w}x1+0+$1" +repage -depth 8 txt:- | colour_runs; }
colour_runs() {
    awk -F'[,: ()]+' '/^[0-9]/ {
            at = ($1 == 0 ? $2 : $1); c = $3 "," $4 "," $5
            if (c != colour) { if (colour != "") print first, last, colour; first = at; colour = c }
            last = at
        }
        END { if (colour != "") print first, last, colour }'
}

# Wayland tells a client nothing of where its window lies, so the window is
# found where the screenshot shows it: the view is the ivory of the Menu
# screen. Down the middle of the screen its longest run of ivory lies between
# the title and the score line; along the middle row of that run, the view's
# edges are ivory beside the ovals. Sets the rectangle that session.sh's
# locate_view reads: the view's left and width, a top a little above the
# view's first ivory row, and the bottom of the last one.
read_geometry() {
    local runs bottom middle
    wx=0 wy=0 ww=0 wh=0
    runs=$(column_runs $((screen_w / 2)) | awk -v c="$ivory" '$3 == c')
    [ -n "$runs" ] || return 1
    vtop=$(head -n1 <<<"$runs" | cut -d' ' -f1)
    bottom=$(tail -n1 <<<"$runs" | cut -d' ' -f2)
    middle=$(awk '$2 - $1 > longest { longest = $2 - $1; m = int(($1 + $2) / 2) } END { print m }' <<<"$runs")
    runs=$(row_runs "$middle" | awk -v c="$ivory" '$3 == c')
    [ -n "$runs" ] || return 1
    wx=$(head -n1 <<<"$runs" | cut -d' ' -f1)
    ww=$(($(tail -n1 <<<"$runs" | cut -d' ' -f2) + 1 - wx))
    wy=$((vtop > 20 ? vtop - 20 : 0))
    wh=$((bottom + 1 - wy))
}

# Waits for the program's Menu screen, whole and holding still: the same
# view in two looks in a row, for a compositor may show a new window in an
# animation, or a frame half drawn. Sets what locate_view sets.
menu_settled() {
    local now
    if ! alive; then
        wait_for_exit 1
        fail "the program ended, with status $status, before its Menu screen settled on $compositor"
    fi
    shot
    locate_view || return 1
    [ "$W" -gt 0 ] && [ "$H" -gt 0 ] || return 1
    now="$vx $vy $W $H $(view_hash)"
    [ "$now" = "${last_look:-}" ] && return 0
    last_look=$now
    return 1
}

wait_for_menu() {
    frame=wayland
    last_look=
    within 90 menu_settled || fail "no Menu screen appeared on $compositor within 90 s"
}

# within SECONDS COMMAND...: polls the command until it succeeds, for at most
# that long by the clock (a poll that takes screenshots is slow on a busy
# machine, so a count of polls would be no bound).
within() {
    local end=$((SECONDS + $1)); shift
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}
