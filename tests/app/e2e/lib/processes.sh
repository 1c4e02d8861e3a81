# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Processes of the test: the ones it starts are known, signalled only while
# they are still the ones it started, and ended when it exits, however it
# exits; the waits, with their bounds; the test's private folders; fail.
# Sourced by session.sh, which names the variables it relies on ($work, $app,
# $patience).

# The processes to end at the exit, besides the program: each group (a
# window manager started through dbus-run-session leaves the bus and the
# services it started running unless the whole group is ended) under the
# name of its log, the single processes, and those that must have ended
# before any group is signalled.
groups=()
group_names=()
background=()
ended_first=()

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
# own PID: the process that was just started is the test's, and is ended at
# the exit.
own() {
    track "$1"
    background+=("$1")
}
# own_first PID: the same, ended and waited for before any group: a service
# whose peers hold on while it talks to them.
own_first() {
    track "$1"
    ended_first+=("$1")
}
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

# start_group NAME COMMAND...: runs the command as the leader of a new process
# group, its output appended to $work/NAME.log, so that it and everything it
# starts can be ended together. The group's id is $! when this returns. (A
# background job of a script is no group leader, so setsid does not fork and
# the job's pid is the group's id.)
start_group() {
    local name=$1
    shift
    setsid "$@" >>"$work/$name.log" 2>&1 &
    track $!
    groups+=($!)
    group_names+=("$name")
}

cleanup() {
    local pid group i
    [ -n "$app" ] && signal_own TERM "$app" || true
    for pid in "${ended_first[@]}"; do
        signal_own TERM "$pid" || continue
        wait_until 100 eval '! signal_own 0 "$pid"' || true
    done
    # The newest first: a compositor goes before the bus it talks to. A window
    # manager writes its settings on its way out (KWin its kwinrc, into the
    # work folder): the folder goes once every group has ended.
    for ((i = ${#groups[@]} - 1; i >= 0; i--)); do
        group=${groups[$i]}
        signal_group TERM "$group" || continue
        if ! wait_until 100 eval '! signal_group 0 "$group"'; then
            echo "note: ${group_names[$i]} outlived TERM and was killed" >&2
            signal_group KILL "$group" || true
        fi
    done
    for pid in "${background[@]}"; do signal_own TERM "$pid" || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}

# fail MESSAGE: ends the test as failed, with what the program, its windows
# and the display's services have said. Called from the test's own shell.
fail() {
    echo "FAIL: $*" >&2
    if [ -n "${app:-}" ]; then
        if kill -0 "$app" 2>/dev/null; then
            echo "--- the program is running; its windows:" >&2
            program_windows >&2
        else
            # 0 is a quiet end (a size rule); above 128, a signal.
            local ended=0
            wait "$app" 2>/dev/null || ended=$?
            echo "--- the program has ended, status $ended" >&2
        fi
    fi
    [ -s "$work/err.log" ] && { echo "--- program's stderr:" >&2; cat "$work/err.log" >&2; }
    display_report >&2
    exit 1
}

# A wait's bound is how long a test may wait before it calls the program
# broken, not how long the program should take: each bound below is the time
# a quiet machine needs with room to spare, multiplied by the patience, so a
# program built with the sanitizers on two busy cores still makes it. A wait
# that succeeds ends at once, however long its bound.

# poll_for TENTHS COMMAND...: polls the command until it succeeds; gives up
# after the timeout in tenths of a second.
poll_for() {
    local tenths=$1
    shift
    local i
    for ((i = 0; i < tenths; i++)); do
        if "$@"; then return 0; fi
        sleep 0.1
    done
    return 1
}
# wait_until TENTHS COMMAND...: the same, the timeout times the patience.
wait_until() {
    local tenths=$(($1 * patience))
    shift
    poll_for "$tenths" "$@"
}
# within SECONDS COMMAND...: polls the command until it succeeds, for at most
# that long by the clock (a poll that takes screenshots is slow on a busy
# machine, so a count of polls would be no bound).
within() {
    local end=$((SECONDS + $1))
    shift
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

alive() { kill -0 "$app" 2>/dev/null; }

# wait_for_exit SECONDS NAME: waits for the program to end and puts its exit
# status in the variable NAME. Fails after the timeout, which is not
# stretched by the patience: the program is to end at once, so this bound is
# part of what the tests check.
wait_for_exit() {
    local _seconds=$1 _into=${2:?wait_for_exit SECONDS NAME: the variable for the exit status}
    local _status=0
    poll_for $((_seconds * 10)) eval '! kill -0 "$app" 2>/dev/null' || fail "the program did not end"
    wait "$app" || _status=$?
    app=
    printf -v "$_into" %s "$_status"
}

# start_session_bus: a session bus of the test's own in the runtime folder,
# for everything started after it: the compositor, the window manager's
# helpers and the program, as every desktop has one.
start_session_bus() {
    start_group dbus dbus-daemon --session --nofork --address="unix:path=$XDG_RUNTIME_DIR/bus" \
        --print-address=1
    wait_until 300 test -S "$XDG_RUNTIME_DIR/bus" || fail "the session bus did not start"
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
}

# private_environment: a runtime folder, a configuration folder and a home of
# the test's own for everything it starts, and no sound server of the
# caller's: a test with none has a silent game, which must not start one of
# its own.
private_environment() {
    mkdir -m 700 "$work/runtime" "$work/config"
    export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config HOME=$work
    unset PULSE_SERVER
    printf 'autospawn = no\n' >"$work/pulse-client.conf"
    export PULSE_CLIENTCONFIG=$work/pulse-client.conf
    # Where a test starts no sound server the game would go to ALSA's
    # default device, the machine's own card on a desktop: the card named
    # here is none, so the game is silent there as on a machine without one.
    mkdir "$work/config/alsa"
    printf 'pcm.!default { type hw card 31 }\n' >"$work/config/alsa/asoundrc"
}
