#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the cross build under Wine, in a Wine prefix of
# the build folder's own, made at the first run and shared by every later
# one, so that the user's own prefix (~/.wine) is never touched and a test
# starts from a prefix no other program has changed.
#   wine-run.sh [--again-if-silent] PREFIX PROGRAM [ARGUMENTS...]
# The prefix maps "Arial" to Liberation Sans, as Windows' own Arial has the
# metrics the game's layout expects and Wine has no Arial. Its exit status
# is the program's.
#   VERBOLANDIA_WINE_LINGER=0  the prefix's server ends with its last program,
#                              after Wine's own few seconds
# With --again-if-silent (the build's test programs, which always say what
# they did), a program that ended in failure without a word is run once
# more: it never got to run, as when it reached the prefix's server just as
# that was going. Its output then comes once it has ended.
set -euo pipefail
again=0
if [ "${1:-}" = --again-if-silent ]; then
  again=1
  shift
fi
prefix=$(realpath -m "$1")
shift
export WINEPREFIX=$prefix WINEDEBUG=-all
# No .NET and no HTML engine: nothing here needs them, and Wine would offer
# to download them when the prefix is made.
export WINEDLLOVERRIDES="mscoree,mshtml=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"
# Debian's wine64 loader, for 64-bit programs, where the launcher would look
# for the 32-bit Wine first.
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine || true)
[ -n "$wine" ] || { echo "$0: Wine is not installed (scripts/deps.sh windows)" >&2; exit 1; }

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [ ! -f "$prefix/.made" ]; then
  rm -rf "$prefix"
  # Tests run with no display: making the prefix shows nothing.
  DISPLAY= "$wine" wineboot --init >/dev/null 2>&1
  DISPLAY= "$wine" reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ \
    /d 'Liberation Sans' /f >/dev/null 2>&1
  # The registry is written when the prefix's server ends.
  WINEPREFIX=$prefix wineserver -w
  touch "$prefix/.made"
fi
# The prefix's server lingers after its last program (VERBOLANDIA_WINE_LINGER
# seconds, 30 unless set): the tests start one program after another, and a
# program that connects just as the server ends fails at once, silently.
# Where the server is running already this does nothing.
linger=${VERBOLANDIA_WINE_LINGER:-30}
if [ "$linger" -gt 0 ]; then
  WINEPREFIX=$prefix wineserver -p"$linger" >/dev/null 2>&1 || true
fi
flock -u 9
[ "$again" = 1 ] || exec "$wine" "$@"
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT
status=0
"$wine" "$@" >"$out" 2>"$err" || status=$?
if [ "$status" -ne 0 ] && [ ! -s "$out" ] && [ ! -s "$err" ]; then
  status=0
  "$wine" "$@" >"$out" 2>"$err" || status=$?
fi
cat "$out"
cat "$err" >&2
exit "$status"
