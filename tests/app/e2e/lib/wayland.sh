# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Wayland display: a headless compositor of the test's own (weston,
# mutter, kwin or sway, as $desktop names it) on a screen of the test's size,
# with its own runtime folder and, for Mutter and KWin, its own session bus;
# the program on it natively; the screen seen through the compositor's own
# screenshot service, and input through its remote control where it has one.
# Every service runs in a process group of its own and is ended by its group,
# however the test ends, so nothing outlives it. Sourced by session.sh, which
# names the variables it relies on and sets ($desktop, the screen's size).
# Wayland tells a client nothing of its windows, so $frame stays empty.

# The third argument of a Wayland test: the fake-input client that types and
# clicks on KWin.
fake_input=${3:-}
remote_control=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/wayland-remote.py

# The remote control (wayland-remote.py), kept for the whole test.
start_remote() {
    coproc REMOTE { exec /usr/bin/python3 "$remote_control" "$@" 2>"$work/remote.log"; }
    # Ended, to its end, before the groups: Mutter does not quit on TERM
    # while a screen cast of its is still open.
    own_first "$REMOTE_PID"
    local reply
    read -r -t 120 reply <&"${REMOTE[0]}" || true
    # A compositor that cannot hand out its screen here: the test cannot
    # see what it checks, and says so as a skip.
    if [ "${reply%%:*}" = unsupported ]; then echo "skipped: $desktop: ${reply#*: }"; exit 77; fi
    [ "$reply" = ready ] || fail "the $desktop remote control did not start: $(cat "$work/remote.log")"
}

# remote COMMAND...: one command to the remote control; fails the test if it fails.
remote() {
    local reply
    echo "$*" >&"${REMOTE[1]}"
    read -r -t 120 reply <&"${REMOTE[0]}" || reply="no answer"
    [ "$reply" = ok ] || fail "$desktop: '$*' failed: $reply $(cat "$work/remote.log")"
}

# sway will not run as root. Run as root, the test runs sway and the program
# as nobody, with a runtime folder and a copy of the program that nobody may
# use; run by another user, as that user. Nothing nobody runs reads from the
# checkout, which may be in a folder only root may enter (a clone in /root):
# a sanitizer's suppressions file that its options name there is copied
# beside the program, and the options name the copy.
as_player=()
player_side() {
    [ "$(id -u)" -eq 0 ] || return 0
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chmod 755 "$work"
    mkdir -m 755 "$work/player"
    cp "$program" "$work/player/verbolandia"
    program=$work/player/verbolandia
    local var options file
    for var in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
        options=${!var:-}
        [[ $options =~ (^|[:[:space:]])suppressions=([^:[:space:]]+) ]] || continue
        file=${BASH_REMATCH[2]}
        cp "$file" "$work/player/$var.supp"
        chmod 644 "$work/player/$var.supp"
        export "$var=${options/"suppressions=$file"/"suppressions=$work/player/$var.supp"}"
    done
    chown nobody:nogroup "$work/runtime" "$work/config"
}

# start_display WIDTH HEIGHT: the compositor that $desktop names, headless,
# on a screen of that size, with its services; returns once it shows its
# desktop, and for Mutter and KWin its remote control answers.
start_display() {
    screen_width=$1 screen_height=$2
    private_environment
    unset DISPLAY WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
    local socket=verbolandia-$desktop
    case $desktop in
        weston)
            # Pixman draws the output in memory, so that --debug's screenshot
            # protocol has pixels to hand out; no idle time, so no screen lock.
            # E2E_OUTPUT_SCALE: the output's scale, as a player sets it.
            start_group weston weston --backend=headless-backend.so --width=$screen_width --height=$screen_height \
                --scale="${E2E_OUTPUT_SCALE:-1}" --socket="$socket" --use-pixman --debug --idle-time=0 ;;
        mutter)
            start_session_bus
            # The screen cast runs over PipeWire, which needs a session manager
            # to link the stream to whoever reads it.
            start_group pipewire pipewire
            wait_until 300 test -S "$XDG_RUNTIME_DIR/pipewire-0" || fail "PipeWire did not start"
            start_group wireplumber wireplumber
            start_group mutter mutter --headless --wayland --no-x11 --wayland-display="$socket" \
                --virtual-monitor ${screen_width}x$screen_height ;;
        kwin)
            start_session_bus
            # The packaged binary carries file capabilities that a container
            # refuses to execute; a copy carries none. The two variables let
            # a client that has no desktop file of its own (this test) use the
            # screenshot and fake-input services. With them KWin also reads
            # and hashes the whole program file of every client that
            # connects, before it answers the client's first request, which
            # it does not on a desktop: a benchmark, which neither injects
            # input nor reads the screen back, sets WAYLAND_TIMING_ONLY and
            # runs KWin without them.
            cp /usr/bin/kwin_wayland "$work/kwin_wayland"
            local services=(KWIN_SCREENSHOT_NO_PERMISSION_CHECKS=1 KWIN_WAYLAND_NO_PERMISSION_CHECKS=1)
            [ -z "${WAYLAND_TIMING_ONLY:-}" ] || services=()
            start_group kwin env "${services[@]}" \
                "$work/kwin_wayland" --virtual --width $screen_width --height $screen_height --socket "$socket" ;;
        sway)
            # Headless, drawn in memory (so that its screen can be read back),
            # on an output of the test's size, with a bar along the top as
            # sway's own configuration has it (that one also wants a
            # wallpaper and a terminal, which are not here).
            player_side
            # E2E_OUTPUT_SCALE: the output's scale, as a player sets it.
            printf 'output HEADLESS-1 resolution %dx%d scale %s\nbar {\n    position top\n    status_command true\n}\n' \
                $screen_width $screen_height "${E2E_OUTPUT_SCALE:-1}" >"$work/sway.conf"
            chmod 644 "$work/sway.conf"
            start_group sway "${as_player[@]}" env WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 \
                WLR_RENDERER=pixman sway -c "$work/sway.conf"
            # sway names its socket itself.
            within 60 eval 'ls "$XDG_RUNTIME_DIR"/wayland-[0-9] >/dev/null 2>&1' \
                || fail "sway did not open its socket: $(tail -n 20 "$work/sway.log")"
            socket=$(basename "$(ls "$XDG_RUNTIME_DIR"/wayland-[0-9] | head -n1)") ;;
        *) fail "unknown compositor $desktop" ;;
    esac
    wait_until 600 test -S "$XDG_RUNTIME_DIR/$socket" \
        || fail "$desktop did not open its socket: $(tail -n 20 "$work/$desktop.log")"
    export WAYLAND_DISPLAY=$socket
    case $desktop in
        weston)
            # The program starts on a desktop that is up, as a player's does:
            # Weston's shell draws its panel a while after the socket opens,
            # and a window maximized before that would be given the whole
            # screen and then, at the panel's coming, a smaller size.
            within 60 shell_drawn || fail "Weston's shell drew no panel and background" ;;
        mutter) start_remote mutter $screen_width $screen_height ;;
        kwin) [ -n "${WAYLAND_TIMING_ONLY:-}" ] || start_remote kwin $screen_width $screen_height "$fake_input" ;;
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
    shot && [ "$(pixel $((screen_width / 2)) 8)" != "$black" ] \
        && [ "$(pixel $((screen_width / 2)) $((screen_height / 2)))" != "$black" ]
}

# Input reaches the window only where the compositor offers a way to inject
# it: the pointer and keys on Mutter and KWin; keys alone on sway, through
# its virtual keyboard (wtype).
can_inject() { [ "$desktop" = mutter ] || [ "$desktop" = kwin ]; }
can_type() { can_inject || [ "$desktop" = sway ]; }

# shot: the whole screen into $work/shot.png, by the compositor's own means.
shot() {
    case $desktop in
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
# move X Y: the pointer to X,Y of the screen, without a click.
move() { remote move "$1" "$2"; }
# key KEYS: types the keys (alt+F4) into the active window.
key() {
    if [ "$desktop" = sway ]; then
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


# What fail shows of the display: the tail of the compositor's output.
display_report() {
    [ -s "$work/$desktop.log" ] && { echo "--- $desktop's output:"; tail -n 20 "$work/$desktop.log"; }
    return 0
}

# The program's windows: Wayland names none to a client.
program_windows() { :; }

# read_geometry: "x y width height" of the program's window where the last
# screenshot shows it, for Wayland tells a client nothing of where its window
# lies; non-zero where no window is seen. The view is the ivory of the Menu
# screen. Down the middle of the screen its longest run of ivory lies between
# the title and the score line; along the middle row of that run, the view's
# edges are ivory beside the ovals. The rectangle is the one locate_view
# reads: the view's left and width, a top a little above the view's first
# ivory row, and the bottom of the last one.
read_geometry() {
    local runs top bottom middle x w y
    runs=$(column_runs $((screen_width / 2)) | awk -v c="$ivory" '$3 == c')
    [ -n "$runs" ] || return 1
    top=$(head -n1 <<<"$runs" | cut -d' ' -f1)
    bottom=$(tail -n1 <<<"$runs" | cut -d' ' -f2)
    middle=$(awk '$2 - $1 > longest { longest = $2 - $1; m = int(($1 + $2) / 2) } END { print m }' <<<"$runs")
    runs=$(row_runs "$middle" | awk -v c="$ivory" '$3 == c')
    [ -n "$runs" ] || return 1
    x=$(head -n1 <<<"$runs" | cut -d' ' -f1)
    w=$(($(tail -n1 <<<"$runs" | cut -d' ' -f2) + 1 - x))
    y=$((top > 20 ? top - 20 : 0))
    echo "$x $y $w $((bottom + 1 - y))"
}

# wait_for_menu NAME: waits for the program's Menu screen, whole and holding
# still: the same view in two looks in a row, for a compositor may show a new
# window in an animation, or a frame half drawn. Puts the view into the
# variable NAME.
wait_for_menu() {
    # The look before, for menu_settled to compare with.
    local _last_look='' _into=${1:?wait_for_menu NAME: the variable for the view}
    within 90 menu_settled || fail "no Menu screen appeared on $desktop within 90 s"
}
menu_settled() {
    local _seen _now _ended
    if ! alive; then
        wait_for_exit 1 _ended
        fail "the program ended, with status $_ended, before its Menu screen settled on $desktop"
    fi
    shot
    locate_view _seen || return 1
    _now="$_seen $(view_hash "$_seen")"
    if [ "$_now" = "$_last_look" ]; then
        printf -v "$_into" %s "$_seen"
        return 0
    fi
    _last_look=$_now
    return 1
}
