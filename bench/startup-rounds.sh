# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the start-up benchmarks: the rounds that time the bare window,
# the game and another build's game under the same load, and the report.

median() { sort -n | awk '{v[NR]=$1} END {if (NR) print (NR % 2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2); else print "-"}'; }

# time_rounds FOLDER RUNS LABEL:PROGRAM...: RUNS rounds, each starting every
# program once through the caller's time_start PROGRAM, which prints the
# milliseconds to the Menu; they go to FOLDER/LABEL, one a line. The order
# turns each round, so none always runs first after the same one.
time_rounds() {
    local folder=$1 runs=$2 round p
    shift 2
    local programs=("$@")
    for p in "${programs[@]}"; do : >"$folder/${p%%:*}"; done
    for round in $(seq "$runs"); do
        local order=("${programs[@]:round % ${#programs[@]}}" "${programs[@]:0:round % ${#programs[@]}}")
        for p in "${order[@]}"; do
            time_start "${p#*:}" >>"$folder/${p%%:*}" || true
        done
    done
}

# report NAME FOLDER: the medians of the rounds in FOLDER (bare, game and,
# if it was timed, base), and the games' ratios to the bare window.
report() {
    local name=$1 folder=$2 bare game other
    bare=$(median <"$folder/bare") game=$(median <"$folder/game")
    ratio() { awk -v g="$1" -v b="$bare" 'BEGIN { if (b > 0) printf "%.2f", g / b; else print "-" }'; }
    echo "$name: game $game ms, bare window $bare ms, ratio $(ratio "$game")"
    if [ -e "$folder/base" ]; then
        other=$(median <"$folder/base")
        echo "$name: the other build's game $other ms, ratio $(ratio "$other")"
    fi
}
