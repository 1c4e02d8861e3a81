# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A sound server of the test's own. Sourced by session.sh, which names the
# variables it relies on ($work); start_display has made the private
# runtime folder it listens in.

# start_sound_server [NAME]: a private PulseAudio with one null sink, "nul",
# the default sink, as the sound tests use; its process id goes into the
# variable NAME if one is named. The program finds it through PULSE_SERVER.
start_sound_server() {
    local _server
    export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/native PULSE_COOKIE=$work/cookie
    pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disable-shm=yes \
        --load="module-null-sink sink_name=nul" \
        --load="module-native-protocol-unix socket=$XDG_RUNTIME_DIR/native auth-anonymous=1" \
        >"$work/pulseaudio.log" 2>&1 &
    _server=$!
    own $_server
    [ -z "${1:-}" ] || printf -v "$1" %s "$_server"
    wait_until 150 eval 'pactl info >/dev/null 2>&1' || fail "the sound server did not start"
    pactl set-default-sink nul
}
