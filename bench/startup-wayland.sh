#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the start-up to the Menu beside a bare maximized window with a menu
# bar, on each Wayland compositor of the tests (started headless as the
# end-to-end tests start them), and prints the medians and the game's ratio
# to the bare window. A Wayland client cannot read the screen back, so each
# program's own trace tells when its ivory was flushed to the compositor
# (verbolandia_startup_watch --flushed); the compositor shows it at its next
# frame. Runs alternate between the two, in an order
# that turns each round, so both see the same load.
#   bench/startup-wayland.sh BUILD [COMPOSITOR...]
# KWin's remote control needs the build's tests/app/wayland_fake_input.
# COMPOSITOR is weston, mutter, kwin or sway (all four by default). RUNS
# (default 7) sets the runs. BASE=FOLDER, another build folder, times its
# game too, in the same rounds, for a comparison under the same load.
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD [COMPOSITOR...]}" && pwd); shift
compositors=("$@")
[ ${#compositors[@]} -gt 0 ] || compositors=(weston mutter kwin sway)
runs=${RUNS:-7}
base=${BASE:+$(cd "$BASE" && pwd)}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/startup-rounds.sh"

# Nothing is injected or read back: KWin runs as on a desktop (lib/wayland.sh).
export WAYLAND_TIMING_ONLY=1
for compositor in "${compositors[@]}"; do
  # A compositor that does not start is reported and the others still run.
  (
    source "$here/../tests/app/e2e/wayland-session.sh" "$build/app/verbolandia" "$compositor" \
      "${FAKE_INPUT:-$build/tests/app/wayland_fake_input}"
    start_display 1280 800
    watch=$build/bench/verbolandia_startup_watch bare=$build/bench/verbolandia_bare_window
    other=${base:+$base/app/verbolandia}
    if [ ${#as_player[@]} -gt 0 ]; then
      # Run by root on sway: the programs run as the compositor's user, from copies it may read.
      cp "$watch" "$bare" "$work/player/"
      watch=$work/player/verbolandia_startup_watch bare=$work/player/verbolandia_bare_window
      if [ -n "$other" ]; then
        mkdir -p "$work/player/base" && cp "$other" "$work/player/base/"
        other=$work/player/base/verbolandia
      fi
    fi
    programs=(bare:"$bare" game:"$program")
    [ -z "$other" ] || programs+=(base:"$other")
    time_start() {
      "${as_player[@]}" env QT_QPA_PLATFORM=wayland "$watch" --flushed "$1" 2>/dev/null | awk '{print $2}'
    }
    mkdir "$work/rounds"
    time_rounds "$work/rounds" "$runs" "${programs[@]}"
    report "$compositor" "$work/rounds"
  ) || echo "$compositor: not measured"
done
