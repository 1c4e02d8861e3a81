#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what the game needs, builds it in Release and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/deps.sh run
cmake -S . -B build/play -DCMAKE_BUILD_TYPE=Release -DVERBOLANDIA_TESTS=OFF -DVERBOLANDIA_BENCH=OFF >/dev/null
cmake --build build/play -j"$(nproc)"
exec build/play/app/verbolandia "$@"
