#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A category is played to its end with real clicks, right and wrong answers
# mixed (play_category_by_clicks); the Menu screen comes back with a changed
# score line.
source "$(dirname "$0")/session.sh"

start_game 1280 800 view
read -r vx vy W H <<<"$view"

# The band between the lowest ovals and the bottom holds the score line.
read -r _ oval_top _ oval_bottom <<<"$(layout_rect "$view" categoryOval0)"
read -r _ lowest_top _ _ <<<"$(layout_rect "$view" categoryOval4)"
band_top=$((lowest_top + oval_bottom - oval_top + 2))
score_hash() { crop_hash "$vx" $((vy + band_top)) "$W" $((H - band_top)); }

# Up to three categories, until one had a wrong answer as well as the right
# ones (all five right at the first try happens once in 243 categories).
for k in 0 1 2; do
    score_before=$(score_hash)
    play_category_by_clicks "$view" "$k" wrong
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
