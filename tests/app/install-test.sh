#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The install rules put the program, its desktop entry, its AppStream
# metainfo and the hicolor icons where a desktop looks for them, each named by
# the application's reverse-DNS id.
set -euo pipefail
build=${1:?usage: $0 build-directory}
id=org.verbolandia.Verbolandia
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    games/verbolandia
    share/applications/$id.desktop
    share/metainfo/$id.metainfo.xml
    share/icons/hicolor/scalable/apps/$id.svg
    share/man/man6/verbolandia.6.gz
    share/doc/verbolandia/copyright
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png")
done
for file in "${expected[@]}"; do
    [ -s "$prefix/$file" ] || { echo "FAIL: $file not installed" >&2; exit 1; }
done
[ -x "$prefix/games/verbolandia" ] || { echo "FAIL: the program is not executable" >&2; exit 1; }

# Each PNG is the size of the folder it is installed in.
for size in 16 32 48 64 128 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png")
    [ "$got" = "${size}x${size}" ] || { echo "FAIL: the ${size}x${size} icon is $got" >&2; exit 1; }
done

# The desktop entry starts the installed program by name and names the
# installed icon; the metainfo is the component of that id and launches that
# entry.
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
grep -qx 'Exec=verbolandia' "$desktop" || { echo "FAIL: Exec line" >&2; exit 1; }
grep -qx "Icon=$id" "$desktop" || { echo "FAIL: Icon line" >&2; exit 1; }
grep -q "<id>$id</id>" "$metainfo" || { echo "FAIL: metainfo id" >&2; exit 1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
    || { echo "FAIL: metainfo launchable" >&2; exit 1; }
echo "ok: ${#expected[@]} files installed"
