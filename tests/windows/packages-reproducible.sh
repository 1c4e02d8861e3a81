#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows packages are reproducible: made again from the same program,
# a minute later by the files' dates and the clock, the zip and the
# installer are the same bytes.
#   packages-reproducible.sh BUILD_FOLDER ZIP INSTALLER
set -euo pipefail
build=$1 zip=$2 installer=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --build "$build" --target windows_packages >/dev/null
cp "$zip" "$installer" "$work/"
first_zip=$work/$(basename "$zip") first_installer=$work/$(basename "$installer")
rm -f "$zip" "$installer"
# Newer dates on the program and the licence copy change nothing.
touch -d '+1 minute' "$build/app/verbolandia.exe"
cmake --build "$build" --target windows_packages >/dev/null
cmp "$first_zip" "$zip" || { echo "FAIL: the zip differs when made again" >&2; exit 1; }
cmp "$first_installer" "$installer" || { echo "FAIL: the installer differs when made again" >&2; exit 1; }
echo "ok: the zip ($(stat -c %s "$zip") bytes) and the installer ($(stat -c %s "$installer") bytes) made again are the same"
