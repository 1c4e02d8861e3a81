#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the start-up of the Windows program under Wine, from the start of
# the process to its Menu's ivory on the screen, beside a bare Qt window
# built the same way (bare_window.exe), on an Xvfb with openbox of its own.
# Each is started RUNS times (5), in turn, in the end-to-end tests' Wine
# prefix (run it while they do not), whose server is
# kept running between the starts, as on a desktop where Wine is in use.
#   bench/windows/startup-under-wine.sh build/windows [RUNS]
set -euo pipefail
build=$(realpath "${1:?usage: $0 path/to/windows-build [runs]}")
runs=${2:-5}
here=$(dirname "$(realpath "$0")")
wine_run=$here/../../tests/windows/wine-run.sh
prefix=$build/wine-prefix-e2e
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work
# The server is started here, persistent, once the prefix is made.
export VERBOLANDIA_WINE_LINGER=0
trap 'WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT

display=:$((200 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
export DISPLAY=$display
until xdpyinfo >/dev/null 2>&1; do sleep 0.05; done
openbox --sm-disable >/dev/null 2>&1 &
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.05; done
# The server of the prefix stays up, so that each start is a program's own.
# The prefix is made first if need be; then its server is started again,
# persistent, on this display.
"$wine_run" "$prefix" cmd /c exit >/dev/null 2>&1
WINEPREFIX=$prefix wineserver -w
WINEPREFIX=$prefix wineserver -p
"$wine_run" "$prefix" cmd /c exit >/dev/null 2>&1

ivory_shown() {
    [ "$(import -window root -crop 1x1+20+400 -depth 8 txt:- 2>/dev/null | grep -o '#[0-9A-F]\{6\}' | head -n1)" = "#F8F4CA" ]
}
time_one() {
    local started ended program=$1
    started=$(date +%s%N)
    "$wine_run" "$prefix" "$program" >/dev/null 2>&1 &
    local pid=$!
    until ivory_shown; do sleep 0.01; done
    ended=$(date +%s%N)
    kill "$pid" 2>/dev/null || true
    WINEPREFIX=$prefix "$wine_run" "$prefix" taskkill /f /im "$(basename "$program")" >/dev/null 2>&1 || true
    wait "$pid" 2>/dev/null || true
    while ivory_shown; do sleep 0.05; done
    echo $(((ended - started) / 1000000))
}
for program in "$build/bench/windows/bare_window.exe" "$build/app/verbolandia.exe"; do
    times=()
    for ((i = 0; i < runs; ++i)); do times+=("$(time_one "$program")"); done
    sorted=$(printf '%s\n' "${times[@]}" | sort -n | tr '\n' ' ')
    echo "$(basename "$program"): start to ivory on the screen (ms), sorted: $sorted"
done
