#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Times the start-up to the painted Menu beside a bare maximized window with
# a menu bar, on each X11 desktop of the tests, and prints the medians and
# the game's ratio to the bare window. Runs alternate between the two, in
# an order that turns each round, so both see the same load.
#   bench/startup-desktops.sh BUILD [DESKTOP...]
# BUILD is a build folder with the benchmarks; DESKTOP is openbox, xfwm4,
# kwin, mutter, i3, herbstluftwm, awesome, wmaker, icewm or fluxbox (all ten
# by default). RUNS (default 7) sets the runs.
# TRACE=1 adds one more start of the game per desktop with its start-up
# trace (VERBOLANDIA_STARTUP_TRACE) printed, timed from the same moment.
# BASE=FOLDER, another build folder, times its game too, in the same rounds
# (bare window, game, the other build's game), for a comparison under the
# same load.
set -euo pipefail
build=$(cd "${1:?usage: $0 BUILD [DESKTOP...]}" && pwd); shift
desktops=("$@")
[ ${#desktops[@]} -gt 0 ] || desktops=(openbox xfwm4 kwin mutter i3 herbstluftwm awesome wmaker icewm fluxbox)
runs=${RUNS:-7}
base=${BASE:+$(cd "$BASE" && pwd)}
source "$(dirname "$0")/startup-rounds.sh"
time_start() { "$build/bench/verbolandia_startup_watch" "$1" 2>/dev/null | awk '{print $2}'; }

for desktop in "${desktops[@]}"; do
  work=$(mktemp -d)
  export HOME=$work XDG_RUNTIME_DIR=$work XDG_CONFIG_HOME=$work/config QT_QPA_PLATFORM=xcb
  mkdir -p "$work/config"
  printf 'autospawn = no\n' >"$work/pulse-client.conf"
  export PULSE_CLIENTCONFIG=$work/pulse-client.conf
  unset PULSE_SERVER WAYLAND_DISPLAY
  # A session bus, as every desktop has: without one, both programs' menu
  # bars try to start a bus of their own (D-Bus autolaunch), which a desktop
  # never makes them do.
  dbus-daemon --session --fork --address="unix:path=$work/bus" --print-pid=1 >"$work/bus.pid"
  export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
  read -r -u "$fd" display
  exec {fd}<&-
  export DISPLAY=:$display
  case $desktop in
    openbox) setsid openbox --sm-disable >/dev/null 2>&1 & ;;
    xfwm4) setsid dbus-run-session -- xfwm4 --sm-client-disable >/dev/null 2>&1 & ;;
    kwin) setsid dbus-run-session -- kwin_x11 >/dev/null 2>&1 & ;;
    mutter) setsid dbus-run-session -- mutter --x11 --replace --sm-disable >/dev/null 2>&1 & ;;
    i3) printf 'font pango:DejaVu Sans 9\nbar {\n    status_command true\n}\n' >"$work/i3.conf"
        setsid i3 -c "$work/i3.conf" >/dev/null 2>&1 & ;;
    herbstluftwm) setsid herbstluftwm --autostart /etc/xdg/herbstluftwm/autostart >/dev/null 2>&1 & ;;
    awesome) setsid awesome >/dev/null 2>&1 & ;;
    wmaker) setsid wmaker --no-dock --no-clip >/dev/null 2>&1 & ;;
    icewm) setsid icewm >/dev/null 2>&1 & ;;
    fluxbox) setsid fluxbox >/dev/null 2>&1 & ;;
    *) echo "unknown desktop $desktop" >&2; exit 2 ;;
  esac
  wm=$!
  for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
  # A window manager may still be setting up (i3 starts its bar) once it names itself.
  sleep 2
  programs=(bare:"$build/bench/verbolandia_bare_window" game:"$build/app/verbolandia")
  [ -z "$base" ] || programs+=(base:"$base/app/verbolandia")
  time_rounds "$work" "$runs" "${programs[@]}"
  if [ -n "${TRACE:-}" ]; then
    echo "$desktop: one traced start"
    VERBOLANDIA_STARTUP_TRACE=1 "$build/bench/verbolandia_startup_watch" "$build/app/verbolandia" 2>&1 || true
  fi
  report "$desktop" "$work"
  kill -- -"$wm" 2>/dev/null || true
  kill "$xvfb" "$(cat "$work/bus.pid")" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
done
