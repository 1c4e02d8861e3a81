#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under Wine, with a sound server: the first word's
# recording, started by the click on a category, is heard at a private null
# sink through Wine's PulseAudio driver, as long as a word's recording
# lasts; then the category is played to its end by clicks.
#   category-sound.sh path/to/verbolandia-under-wine path/to/audible-spans-under-wine
source "$(dirname "$0")/../../app/e2e/session.sh"
spans_tool=${2:?usage: $0 path/to/verbolandia path/to/audible-spans}

start_display 1280 800
start_sound_server
capture=$work/capture.wav
bytes_per_second=$((44100 * 4))
captured() { stat -c %s "$capture" 2>/dev/null || echo 0; }
parec -d nul.monitor --latency-msec=20 --file-format=wav "$capture" &
recorder=$!
own $recorder
wait_until 100 eval '[ "$(captured)" -ge $((44 + bytes_per_second / 10)) ]' || fail "parec records nothing"

start_program
wait_until 150 find_frame || fail "no main window with the title"
wait_for_menu view
wait_for_focus
# The introduction plays at the start; the click comes a second of the
# sink's time after its end, so the two are never one stretch.
le32() {
    local b
    for b in 0 8 16 24; do printf '\\x%02x' $((($1 >> b) & 255)); done
}
spans_so_far() {
    cp "$capture" "$work/so-far.wav"
    local size
    size=$(stat -c %s "$work/so-far.wav")
    printf "$(le32 $((size - 44)))" | dd of="$work/so-far.wav" bs=1 seek=40 conv=notrunc status=none
    "$spans_tool" "$work/so-far.wav"
}
quiet_after_intro() {
    local heard last
    mapfile -t heard < <(spans_so_far) || return 1
    [ "${#heard[@]}" -ge 1 ] || return 1
    read -r _ last <<<"${heard[-1]}"
    [ $((($(captured) - 44) * 1000 / bytes_per_second)) -ge $((last + 1000)) ]
}
wait_until 300 quiet_after_intro || fail "the introduction was not heard, or never ended"
read -r vx vy W H <<<"$view"
sink_ms() { echo $((($(captured) - 44) * 1000 / bytes_per_second)); }

# The first word is heard to its end before anything is answered: a
# stretch after the click, then 0.4 s of quiet (more than the 0.3 s that
# joins two stretches into one).
clicked_at=$(sink_ms)
read -r x y <<<"$(category_centre "$view" 0)"
before=$(view_hash "$view")
click "$x" "$y"
wait_for_new_screen "$view" "$before"
[ "$(pixel $((vx + 1)) $((vy + H / 2)))" = "$black" ] || fail "the category did not bring the Play screen"
first_word() {
    local span start end
    while read -r start end; do
        [ "$start" -ge "$clicked_at" ] || continue
        [ "$(sink_ms)" -ge $((end + 400)) ] || return 1
        echo $((end - start))
        return 0
    done < <(spans_so_far)
    return 1
}
wait_until 300 first_word >/dev/null || fail "nothing was heard to its end after the click on the category"
first=$(first_word)
echo "the first word was heard for $first ms"

# The category to its end by clicks, each word's choices tried from the top.
wrong=0
for word in 1 2 3 4 5; do
    four=$(points_hash "$view")
    for p in 0 1 2; do
        read -r x y <<<"$(choice_centre "$view" "$p")"
        before=$(view_hash "$view")
        move $((vx + 1)) $((vy + 1))
        click "$x" "$y"
        wait_for_new_screen "$view" "$before"
        [ "$(pixel $((vx + 1)) $((vy + 1)))" = "$ivory" ] && break 2
        [ "$(points_hash "$view")" = "$four" ] && continue 2
        wrong=$((wrong + 1))
    done
done
[ "$word" -eq 5 ] && [ "$(pixel $((vx + 1)) $((vy + 1)))" = "$ivory" ] \
    || fail "the Menu did not come back after the fifth word"
echo "category 0 played by clicks: five right answers, $wrong wrong"
kill "$recorder"
wait "$recorder" 2>/dev/null || true
key alt+F4
wait_for_exit 10 status
[ "$status" -eq 0 ] || fail "exit status $status"

# The words' recordings last 0.4 to 1.3 s; Wine's stream may cut the start
# of a sound by up to about a tenth of a second while it opens.
[ "$first" -ge 300 ] && [ "$first" -le 1300 ] || fail "the first word was heard for $first ms"
echo "ok: the first word was heard for $first ms"
