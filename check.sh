#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the tests need, builds everything and runs every test headless.
# Exits non-zero if any test fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
# The tests bring their own X server, window manager and sound server where
# they need them; nothing from the session that runs this is used. The
# toolkit wants a runtime folder; it gets a private one, removed at the end,
# so that nothing of the run is left in /tmp; the build lists the tests by
# running them, so it needs one too.
unset DISPLAY WAYLAND_DISPLAY PULSE_SERVER
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/check -j"$(nproc)"
ctest --test-dir build/check --output-on-failure -j"$(nproc)" --timeout 600
# The Windows build, cross-compiled with mingw-w64 against a Qt for Windows
# that scripts/build-qt-windows.sh builds once per machine from Debian's own
# source (a cached build is only found again), and its suite under Wine:
# the unit tests, and the real program on the tests' own X server and sound
# server.
qt_windows=$(scripts/build-qt-windows.sh)
"$qt_windows/bin/qt-cmake" -S . -B build/windows -G Ninja -DCMAKE_BUILD_TYPE=Release -DVERBOLANDIA_BENCH=OFF \
    >/dev/null
cmake --build build/windows -j"$(nproc)"
ctest --test-dir build/windows --output-on-failure -j"$(nproc)" --timeout 600
# The suite once more, built by clang with AddressSanitizer and
# UndefinedBehaviorSanitizer, and with it the fuzz targets on their corpora.
cmake -S . -B build/sanitize -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVERBOLANDIA_BENCH=OFF -DVERBOLANDIA_FUZZ=ON -DVERBOLANDIA_LEAK_CHECK=ON -DVERBOLANDIA_PACKAGE_TESTS=OFF \
    "-DCMAKE_CXX_FLAGS=-fsanitize=address,undefined,fuzzer-no-link -fno-omit-frame-pointer -fno-sanitize-recover=undefined" \
    >/dev/null
cmake --build build/sanitize -j"$(nproc)"
# The leaks the toolkit leaves at exit are known by its functions on the
# way to the allocation, which only a stack unwound whole shows: the
# toolkit's libraries keep no frame pointers, so the fast unwinder stops at
# the first of their frames, which it cannot name.
LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:fast_unwind_on_malloc=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build/sanitize --output-on-failure -j"$(nproc)" --timeout 600
