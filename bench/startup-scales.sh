#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the first picture (the Menu's ivory flushed to the window system) and
# the first paint (the game taking input) from the program's own start-up
# trace, at 1920 x 1080, 3840 x 2160 and 7680 x 4320 at a scale of 1 and at
# 3840 x 2160 at a scale of 2, on X11 (openbox on Xvfb, QT_SCALE_FACTOR) and
# on Weston headless (its output's scale), and prints the medians. Every
# size is the screen's in device pixels.
#   bench/startup-scales.sh BUILD [x11|weston...]
# RUNS (default 3) sets the runs of each.
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD [x11|weston...]}" && pwd); shift
displays=("$@")
[ ${#displays[@]} -gt 0 ] || displays=(x11 weston)
runs=${RUNS:-3}
here=$(cd "$(dirname "$0")" && pwd)
median() { sort -n | awk '{v[NR]=$1} END {if (NR) print (NR % 2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2); else print "-"}'; }

for display in "${displays[@]}"; do
  for row in "1920 1080 1" "3840 2160 1" "7680 4320 1" "3840 2160 2"; do
    read -r width height factor <<<"$row"
    (
      if [ "$display" = x11 ]; then
        export E2E_SCALE=$factor
        source "$here/../tests/app/e2e/session.sh" "$build/app/verbolandia"
        start_screen "$width" "$height"
        run() { QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$factor "$program"; }
      else
        export E2E_OUTPUT_SCALE=$factor WAYLAND_TIMING_ONLY=1
        source "$here/../tests/app/e2e/wayland-session.sh" "$build/app/verbolandia" weston
        # Weston's headless output is as many device pixels as its size
        # times its scale: the size asked for is the screen's over the scale.
        start_display $((width / factor)) $((height / factor))
        run() { QT_QPA_PLATFORM=wayland "$program"; }
      fi
      : >"$work/picture" && : >"$work/paint"
      for _ in $(seq "$runs"); do
        # The trace's lines come as the steps happen; the run is ended once
        # the first paint is flushed (or after a minute).
        VERBOLANDIA_STARTUP_TRACE=1 run >/dev/null 2>"$work/trace" &
        pid=$!
        for _ in $(seq 600); do
          grep -q 'view paint flushed (first)' "$work/trace" && break
          kill -0 "$pid" 2>/dev/null || break
          sleep 0.1
        done
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
        awk '/ivory flushed/ { print $2; exit }' "$work/trace" >>"$work/picture"
        awk '/view paint flushed \(first\)/ { print $2; exit }' "$work/trace" >>"$work/paint"
      done
      echo "$display ${width}x$height scale $factor: first picture $(median <"$work/picture") ms," \
           "first paint $(median <"$work/paint") ms (medians of $runs)"
    ) || echo "$display ${width}x$height scale $factor: not measured"
  done
done
