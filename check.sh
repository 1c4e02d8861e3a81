#!/usr/bin/env bash
# Installs what the tests need, builds everything and runs every test headless.
# Exits non-zero if any test fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh test
cmake -S . -B build/check -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/check -j"$(nproc)"
# The tests bring their own X server, window manager and sound server where
# they need them; nothing from the session that runs this is used.
unset DISPLAY WAYLAND_DISPLAY PULSE_SERVER
ctest --test-dir build/check --output-on-failure -j"$(nproc)" --timeout 600
