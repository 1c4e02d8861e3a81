#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the built-in recordings, resources/sounds/<number>.wav, from nothing
# but espeak-ng (Spanish voice "es") and sox. Running it again gives the same
# files byte for byte: sox runs in repeatable mode without dither, and the
# applause takes its timing from bash's generator with a fixed seed.
#
#   scripts/make-recordings.sh [output folder]     default: resources/sounds
#
# Every file is RIFF WAVE, PCM, mono, 22050 Hz, 16-bit: the one format the
# player keeps its audio output in, so nothing is converted at run time.
# Each starts with a short lead-in of silence and ends with a longer tail, so
# neither the first nor the last sound is cut by an output that starts late.
# Loudness is set by RMS level rather than by peak, so a pure beep does not
# sound much louder than speech; the peak of every file stays below -1 dBFS.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=${1:-$here/../resources/sounds}
mkdir -p "$out"
for tool in sox espeak-ng; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is needed" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

rate=22050
lead=0.03
tail=0.08
target_rms_db=-18
peak_limit_db=-1

# sox in repeatable mode, no dither, always our one output format.
sx() { sox -R -D "$@"; }
fmt=(-r "$rate" -c 1 -b 16 -e signed-integer)

# Scales a file so its RMS level is the target, unless that would lift its
# peak above the limit, in which case the peak sets the gain.
level() {
    local in=$1 result=$2 target=${3:-$target_rms_db}
    local stats rms peak gain
    stats=$(sox "$in" -n stats 2>&1)
    rms=$(awk '/^RMS lev dB/ {print $4}' <<<"$stats")
    peak=$(awk '/^Pk lev dB/ {print $4}' <<<"$stats")
    gain=$(awk -v t="$target" -v r="$rms" -v p="$peak" -v l="$peak_limit_db" \
        'BEGIN { g = t - r; if (p + g > l) g = l - p; printf "%.2f", g }')
    sx "$in" "${fmt[@]}" "$result" gain "$gain"
}

# Trims the silence the synthesiser leaves around speech, then puts back a
# lead-in and a tail of our own.
trim_and_pad() {
    sx "$1" "${fmt[@]}" "$2" \
        silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse \
        pad "$lead" "$tail"
}

speak() {
    local text=$1 result=$2
    espeak-ng -v es -s 135 -w "$work/raw.wav" "$text"
    trim_and_pad "$work/raw.wav" "$work/trimmed.wav"
    level "$work/trimmed.wav" "$result"
}

# 101: a rising four-note jingle on plucked strings, then the spoken welcome.
jingle=$work/jingle.wav
notes=()
for n in 3 7 10; do
    sx -n "${fmt[@]}" "$work/note$n.wav" synth 0.14 pluck %$n fade 0 0.14 0.04
    notes+=("$work/note$n.wav")
done
sx -n "${fmt[@]}" "$work/chord.wav" synth 0.5 pluck %15 pluck %10 pluck %3 \
    remix - gain -6 fade 0 0.5 0.3
sx "${notes[@]}" "$work/chord.wav" "${fmt[@]}" "$work/jingle-raw.wav"
level "$work/jingle-raw.wav" "$jingle" -20
espeak-ng -v es -s 160 -w "$work/welcome-raw.wav" "¡Bienvenidos a Verbolandia!"
sx "$work/welcome-raw.wav" "${fmt[@]}" "$work/welcome-trim.wav" \
    silence 1 0.01 0.3% reverse silence 1 0.01 0.3% reverse
level "$work/welcome-trim.wav" "$work/welcome.wav"
sx -n "${fmt[@]}" "$work/gap.wav" trim 0 0.08
sx "$jingle" "$work/gap.wav" "$work/welcome.wav" "${fmt[@]}" "$work/intro.wav" pad "$lead" "$tail"
sx "$work/intro.wav" "${fmt[@]}" "$out/101.wav"

# 102: a low buzzing rasp, "brrr": a sawtooth at 85 Hz chopped 28 times a
# second, with a little noise for grit.
sx -n "${fmt[@]}" "$work/brrr-raw.wav" synth 0.25 sawtooth 85 synth 0.25 whitenoise mix \
    tremolo 28 90 lowpass 1800 fade 0.01 0.25 0.04 pad "$lead" "$tail"
level "$work/brrr-raw.wav" "$out/102.wav"

# 106: a short clean beep.
sx -n "${fmt[@]}" "$work/beep-raw.wav" synth 0.3 sine 880 fade 0.01 0.3 0.03 pad "$lead" "$tail"
level "$work/beep-raw.wav" "$out/106.wav"

# 108: applause. Each clap is a burst of band-filtered noise with a fast
# decay; a dozen clappers clap about five times a second each, with their own
# colour and loudness and a random jitter, and the whole swells in and dies away.
RANDOM=1080
clappers=12
length=2.4
tracks=()
sx -n "${fmt[@]}" "$work/rest.wav" trim 0 0.5
for ((c = 0; c < clappers; ++c)); do
    centre=$((900 + RANDOM % 1800))
    sx -n "${fmt[@]}" "$work/clap$c.wav" synth 0.06 whitenoise \
        sinc -n 64 $((centre - 500))-$((centre + 700)) fade l 0.001 0.06 0.055
    parts=()
    # Bash draws a fresh seed in every subshell, so each draw is taken in
    # this shell before it is used in a command substitution.
    r=$((RANDOM % 300))
    start=$(awk -v r=$r 'BEGIN { printf "%.3f", r / 1000 }')
    sx -n "${fmt[@]}" "$work/c$c-0.wav" trim 0 "$start"
    parts+=("$work/c$c-0.wav")
    elapsed=$start
    k=1
    while awk -v e="$elapsed" -v l="$length" 'BEGIN { exit !(e < l - 0.1) }'; do
        r=$((RANDOM % 120))
        gap=$(awk -v r=$r 'BEGIN { printf "%.3f", 0.13 + r / 1000 }')
        r=$((RANDOM % 60))
        vol=$(awk -v r=$r 'BEGIN { printf "%.2f", 0.4 + r / 100 }')
        sx "$work/clap$c.wav" "${fmt[@]}" "$work/c$c-$k.wav" vol "$vol" pad 0 "$gap"
        parts+=("$work/c$c-$k.wav")
        elapsed=$(awk -v e="$elapsed" -v g="$gap" 'BEGIN { printf "%.3f", e + 0.06 + g }')
        k=$((k + 1))
    done
    sx "${parts[@]}" "$work/rest.wav" "${fmt[@]}" "$work/track$c.wav" trim 0 "$length"
    tracks+=("$work/track$c.wav")
done
sx -m "${tracks[@]}" "${fmt[@]}" "$work/crowd.wav" \
    fade q 0.25 "$length" 0.9 pad "$lead" "$tail"
level "$work/crowd.wav" "$out/108.wav"

# 109 to 138: the Spanish words in the order of the word table, written with
# the accents that give espeak-ng the right stress.
words=(
    martillo taladro sierra llave formón
    enero abril junio agosto octubre
    plaza avenida acera esquina bandera
    freno maletera asiento parachoque llanta
    rascacielos puente carretera represa muelle
    amanecer mañana mediodía tarde noche
)
for i in "${!words[@]}"; do
    speak "${words[$i]}" "$out/$((109 + i)).wav"
done

echo "Wrote ${#words[@]} words and 4 cues to $out"
