#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# With a sound server present, the real program plays its introduction at
# start, whole: what reaches a private null sink lasts as long as the
# recording, from its first audible sample to its last.
#   intro-sound.sh path/to/verbolandia path/to/audible-spans
source "$(dirname "$0")/session.sh"
spans_tool=${2:?usage: $0 path/to/verbolandia path/to/audible-spans}
sounds=$(cd "$(dirname "$0")/../../../resources/sounds" && pwd)

start_display 1280 800

start_sound_server

# parec writes 16-bit stereo at 44100 Hz: the file's size is the sink's own
# clock, whatever the load on the machine.
capture=$work/capture.wav
bytes_per_second=$((44100 * 4))
captured() { stat -c %s "$capture" 2>/dev/null || echo 0; }
parec -d nul.monitor --latency-msec=20 --file-format=wav "$capture" &
recorder=$!
own $recorder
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
# The capture runs until the introduction has been heard to its end: an
# audible stretch after the marker, followed by a second of silence. The
# program may start its sound late on a loaded machine; only the sink's own
# time, 20 s of it, bounds the wait.
# parec writes the data chunk's length (bytes 40 to 43) only when it stops,
# so a copy taken meanwhile is given the length it has.
le32() {
    local b
    for b in 0 8 16 24; do printf "\\x%02x" $((($1 >> b) & 255)); done
}
heard_to_end() {
    local size last
    cp "$capture" "$work/so-far.wav"
    size=$(stat -c %s "$work/so-far.wav")
    printf "$(le32 $((size - 44)))" | dd of="$work/so-far.wav" bs=1 seek=40 conv=notrunc status=none
    mapfile -t heard < <("$spans_tool" "$work/so-far.wav") || return 1
    [ "${#heard[@]}" -ge 2 ] || return 1
    read -r _ last <<<"${heard[-1]}"
    [ $(((size - 44) * 1000 / bytes_per_second)) -ge $((last + 1000)) ]
}
give_up=$(($(captured) + 20 * bytes_per_second))
for ((tenths = 0; tenths < 600; tenths += 2)); do
    heard_to_end || [ "$(captured)" -ge "$give_up" ] && break
    sleep 0.2
done
kill "$recorder"
wait "$recorder" 2>/dev/null || true
key alt+F4
wait_for_exit 10 status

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
