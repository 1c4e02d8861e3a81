#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every benchmark and prints medians, for one build or for two side by
# side (runs interleaved, so both see the same load on the machine).
#   bench/run-benchmarks.sh BUILD [BASELINE_BUILD]
# BUILD is a build folder (Release) of this tree. For a baseline, build an
# earlier commit with this bench/ folder:
#   git archive COMMIT | tar -x -C build/base-src && cp bench/* build/base-src/bench/
#   cmake -S build/base-src -B build/base -DVERBOLANDIA_TESTS=OFF && cmake --build build/base
# RUNS (default 7) sets the runs of each cold measure. The start-up is timed
# on openbox at 1280 x 800 unless BENCH_DESKTOP=kwin; BENCH_SCALE=2 runs the
# programs at that scale factor on a screen as many times larger each way.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
builds=()
for b in "$@"; do builds+=("$(cd "$b" && pwd)"); done
[ ${#builds[@]} -ge 1 ] || { echo "usage: $0 BUILD [BASELINE_BUILD]" >&2; exit 2; }
runs=${RUNS:-7}
work=$(mktemp -d)
trap 'kill -- ${wm:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
desktop_fonts=$("$here/desktop-fonts.sh" "${DESKTOP_FONTS:-${builds[0]}/desktop-fonts}")
export XDG_RUNTIME_DIR=$work QT_QPA_PLATFORM=offscreen
unset PULSE_SERVER

median() { sort -n | awk '{v[NR]=$1} END {if (NR) print (NR % 2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2); else print "-"}'; }
# field NAME from a line of "name value" pairs
field() { awk -v k="$1" '{for (i = 1; i < NF; i++) if ($i == k) print $(i+1)}'; }
label() { [ "$1" = "${builds[0]}" ] && echo "this" || echo "baseline"; }

# The fresh machine's fonts whatever the machine has installed (the test
# packages bring Noto); the desktop's are those and Noto.
fresh_fonts=$here/../tests/support/fresh-machine-fonts.conf
fontsets=("fresh:$fresh_fonts" "desktop:$desktop_fonts")
faces() { env ${1:+FONTCONFIG_FILE=$1} fc-list | wc -l; }
echo "font sets: fresh $(faces "$fresh_fonts") faces, desktop $(faces "$desktop_fonts") faces"

# The cold paint at a laptop's client area, a full HD one and a 4K one: the
# fonts' pixel sizes, and so the engines made, follow the client height.
sizes=("1280 757" "1920 1080" "3840 2160")
echo "== cold, in fresh processes, ms, median of $runs: first paint; its layout alone; the screen's pagination"
echo "   once its font is made (each at 1280 x 757, 1920 x 1080, 3840 x 2160); first print pagination (600 dpi A4)"
for set in "${fontsets[@]}"; do
  name=${set%%:*}; conf=${set#*:}
  for size in "${sizes[@]}"; do
    tag=${size// /x}
    for b in "${builds[@]}"; do
      for m in paint layout pagination; do : >"$work/$m.$tag.$(label "$b")"; done
    done
  done
  for b in "${builds[@]}"; do : >"$work/print.$(label "$b")"; done
  for _ in $(seq "$runs"); do
    for b in "${builds[@]}"; do
      # A baseline built before a mode existed prints nothing for it.
      cold() { env ${conf:+FONTCONFIG_FILE=$conf} "$b/bench/verbolandia_cold_paint" "$@" 2>/dev/null || true; }
      for size in "${sizes[@]}"; do
        tag=${size// /x}
        # shellcheck disable=SC2086 # the size is two words on purpose
        cold paint $size | field first_paint >>"$work/paint.$tag.$(label "$b")"
        # shellcheck disable=SC2086
        line=$(cold layout $size)
        field first_layout <<<"$line" >>"$work/layout.$tag.$(label "$b")"
        field second_pagination <<<"$line" >>"$work/pagination.$tag.$(label "$b")"
      done
      cold printer 600 | field first_job >>"$work/print.$(label "$b")"
    done
  done
  for b in "${builds[@]}"; do
    l=$(label "$b")
    for size in "${sizes[@]}"; do
      tag=${size// /x}
      echo "$name $l $tag: first paint $(median <"$work/paint.$tag.$l"), layout $(median <"$work/layout.$tag.$l"), screen pagination $(median <"$work/pagination.$tag.$l")"
    done
    echo "$name $l: first print job $(median <"$work/print.$l")"
  done
done

echo "== frames, ms (google-benchmark medians of 5 repetitions), ratio 1 and 2"
for ratio in 1 2; do
  for b in "${builds[@]}"; do
    echo "-- ratio $ratio, $(label "$b")"
    QT_SCALE_FACTOR=$ratio "$b/bench/verbolandia_screens_bench" --benchmark_repetitions=5 \
      --benchmark_report_aggregates_only=true --benchmark_min_time=0.1 2>/dev/null | awk '/_median/ {print $1, $2, $3}'
  done
done

desktop=${BENCH_DESKTOP:-openbox} scale=${BENCH_SCALE:-1}
echo "== start-up to the painted Menu on Xvfb 1280 x 800 (times $scale) with $desktop, ms, median of $runs; resident KiB; idle CPU %"
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 $((1280 * scale))x$((800 * scale))x24 -nolisten tcp >/dev/null 2>&1 & xvfb=$!
read -r -u "$fd" display
export DISPLAY=:$display QT_QPA_PLATFORM=xcb
case $desktop in
  kwin) XDG_CONFIG_HOME=$work/config setsid dbus-run-session -- kwin_x11 >/dev/null 2>&1 & wm=-$! ;;
  *) openbox >/dev/null 2>&1 & wm=$! ;;
esac
# The window manager names itself once it manages the screen.
for _ in $(seq 100); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break; sleep 0.1; done
sleep 1
for set in "${fontsets[@]}"; do
  name=${set%%:*}; conf=${set#*:}
  programs=("bare:${builds[0]}/bench/verbolandia_bare_window")
  for b in "${builds[@]}"; do programs+=("$(label "$b"):$b/app/verbolandia"); done
  for p in "${programs[@]}"; do : >"$work/start.${p%%:*}"; : >"$work/rss.${p%%:*}"; done
  for _ in $(seq "$runs"); do
    for p in "${programs[@]}"; do
      line=$(env ${conf:+FONTCONFIG_FILE=$conf} QT_SCALE_FACTOR="$scale" "${builds[0]}/bench/verbolandia_startup_watch" "${p#*:}" 2>/dev/null || true)
      echo "$line" | field painted_ms >>"$work/start.${p%%:*}"
      echo "$line" | field rss_kib >>"$work/rss.${p%%:*}"
    done
  done
  for p in "${programs[@]}"; do
    echo "$name ${p%%:*}: painted $(median <"$work/start.${p%%:*}") ms, resident $(median <"$work/rss.${p%%:*}") KiB"
  done
done
# Idle with a sound server, as on a desktop: PulseAudio with a null sink.
if command -v pulseaudio >/dev/null; then
  pulseaudio --daemonize=no --exit-idle-time=-1 -n --load="module-null-sink sink_name=nul" \
    --load=module-native-protocol-unix >/dev/null 2>&1 & pa=$!
  trap 'kill -- ${pa:-} ${wm:-} ${xvfb:-} 2>/dev/null || true; rm -rf "$work"' EXIT
  for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
fi
idle_programs=("bare:${builds[0]}/bench/verbolandia_bare_window")
for b in "${builds[@]}"; do idle_programs+=("$(label "$b"):$b/app/verbolandia"); done
for p in "${idle_programs[@]}"; do
  line=$("${builds[0]}/bench/verbolandia_startup_watch" --idle 10 "${p#*:}" 2>/dev/null || true)
  echo "idle on the Menu for 10 s, ${p%%:*}: $(echo "$line" | field idle_cpu_percent) % CPU"
done
