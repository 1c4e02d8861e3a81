#!/usr/bin/env bash
# A category is played to its end with real clicks, right and wrong answers
# mixed; the Menu screen comes back with a changed score line. The choices are
# shuffled, so each word is answered by trying the choices from the top: a
# right answer brings a new word with 4 points on offer (the points box looks
# as it did at the word's start), a wrong one halves the points (it looks
# different), and the fifth right answer brings back the ivory Menu.
source "$(dirname "$0")/session.sh"

start_game 1280 800

# The band between the lowest ovals and the bottom holds the score line.
band_top=$((rowTop[2] + ovalHeight + 2))
score_hash() { crop_hash "$vx" $((vy + band_top)) "$W" $((H - band_top)); }

# Plays category k to its end; sets wrong to the number of wrong clicks.
play_category() {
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
            if [ "$(points_hash)" = "$four" ]; then
                continue 2
            fi
            wrong=$((wrong + 1))
            [ "$p" -lt 2 ] || fail "word $word: the third choice was wrong as well"
        done
    done
    fail "category $k still on the Play screen after five right answers"
}

# Up to three categories, until one had a wrong answer as well as the right
# ones (all five right at the first try happens once in 243 categories).
for k in 0 1 2; do
    score_before=$(score_hash)
    play_category "$k"
    shot
    [ "$(score_hash)" != "$score_before" ] || fail "the score line did not change after category $k"
    alive || fail "the program ended during category $k"
    echo "category $k: five right answers, $wrong wrong"
    if [ "$wrong" -gt 0 ]; then
        echo "ok: category $k played with $wrong wrong answers"
        exit 0
    fi
done
fail "no wrong answer in three categories"
