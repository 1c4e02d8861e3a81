#!/usr/bin/env bash
# With a sound server present, the real program plays its introduction at
# start, whole: what reaches a private null sink lasts as long as the
# recording, from its first audible sample to its last.
#   intro-sound.sh path/to/verbolandia path/to/audible-spans
source "$(dirname "$0")/session.sh"
spans_tool=${2:?usage: $0 path/to/verbolandia path/to/audible-spans}
sounds=$(cd "$(dirname "$0")/../../../resources/sounds" && pwd)

start_display 1280 800

# A private PulseAudio with one null sink, as the sound tests use.
export PULSE_SERVER=unix:$XDG_RUNTIME_DIR/native PULSE_COOKIE=$work/cookie
pulseaudio --daemonize=no --exit-idle-time=-1 -n --use-pid-file=no --disable-shm=yes \
    --load="module-null-sink sink_name=nul" \
    --load="module-native-protocol-unix socket=$XDG_RUNTIME_DIR/native auth-anonymous=1" \
    >"$work/pulseaudio.log" 2>&1 &
background+=($!)
wait_until 150 eval 'pactl info >/dev/null 2>&1' || fail "the sound server did not start"
pactl set-default-sink nul

# parec writes 16-bit stereo at 44100 Hz: the file's size is the sink's own
# clock, whatever the load on the machine.
capture=$work/capture.wav
bytes_per_second=$((44100 * 4))
captured() { stat -c %s "$capture" 2>/dev/null || echo 0; }
parec -d nul.monitor --latency-msec=20 --file-format=wav "$capture" &
recorder=$!
background+=($recorder)
wait_until 100 eval '[ "$(captured)" -ge $((44 + bytes_per_second / 10)) ]' || fail "parec records nothing"

# The first sound of a capture comes back cut at its start, whoever plays
# it, so a beep goes first and the introduction is judged after it.
paplay "$sounds/106.wav" || fail "paplay could not play the marker"
# A second of the sink's own time between the marker and the program, so the
# two can never be joined into one stretch, however fast the program starts.
after_marker=$(($(captured) + bytes_per_second))
wait_until 300 eval '[ "$(captured)" -ge $after_marker ]' || fail "the capture stopped growing"

start_program
wait_until 150 find_frame || fail "no main window with the title"
# Four seconds of the sink's time after the window came up: the
# introduction and a second of silence after it.
until_size=$(($(captured) + 4 * bytes_per_second))
wait_until 300 eval '[ "$(captured)" -ge $until_size ]' || fail "the capture stopped growing"
kill "$recorder"
wait "$recorder" 2>/dev/null || true
xdotool key alt+F4
wait_for_exit 10

mapfile -t heard < <("$spans_tool" "$capture") || fail "the capture cannot be read"
mapfile -t own < <("$spans_tool" "$sounds/101.wav") || fail "the introduction cannot be read"
echo "heard (ms): ${heard[*]}"
echo "the introduction's own (ms): ${own[*]}"
[ "${#heard[@]}" -ge 2 ] || fail "nothing was heard after the marker"
[ "${#own[@]}" -ge 1 ] || fail "the introduction has no audible part"

# Everything after the marker is the introduction.
read -r start _ <<<"${heard[1]}"
read -r _ end <<<"${heard[-1]}"
read -r own_start _ <<<"${own[0]}"
read -r _ own_end <<<"${own[-1]}"
length=$((end - start)) own_length=$((own_end - own_start))
echo "introduction heard for $length ms; the recording lasts $own_length ms"
[ $((length - own_length)) -le 100 ] && [ $((own_length - length)) -le 100 ] \
    || fail "the introduction was heard for $length ms, not $own_length ms"
echo "ok: the introduction was heard whole"
