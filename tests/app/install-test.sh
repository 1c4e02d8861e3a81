#!/usr/bin/env bash
# The install rules put the program, its desktop entry, its AppStream
# metainfo and the hicolor icons where a desktop looks for them.
set -euo pipefail
build=${1:?usage: $0 build-directory}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

expected=(
    bin/verbolandia
    share/applications/verbolandia.desktop
    share/metainfo/verbolandia.metainfo.xml
    share/icons/hicolor/scalable/apps/verbolandia.svg
)
for size in 16 32 48 64 128 256; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/verbolandia.png")
done
for file in "${expected[@]}"; do
    [ -s "$prefix/$file" ] || { echo "FAIL: $file not installed" >&2; exit 1; }
done
[ -x "$prefix/bin/verbolandia" ] || { echo "FAIL: the program is not executable" >&2; exit 1; }

# Each PNG is the size of the folder it is installed in.
for size in 16 32 48 64 128 256; do
    got=$(identify -format '%wx%h' "$prefix/share/icons/hicolor/${size}x${size}/apps/verbolandia.png")
    [ "$got" = "${size}x${size}" ] || { echo "FAIL: the ${size}x${size} icon is $got" >&2; exit 1; }
done

# The desktop entry starts the installed program by name and names the
# installed icon; the metainfo launches that entry.
desktop=$prefix/share/applications/verbolandia.desktop
grep -qx 'Exec=verbolandia' "$desktop" || { echo "FAIL: Exec line" >&2; exit 1; }
grep -qx 'Icon=verbolandia' "$desktop" || { echo "FAIL: Icon line" >&2; exit 1; }
grep -q '<launchable type="desktop-id">verbolandia.desktop</launchable>' \
    "$prefix/share/metainfo/verbolandia.metainfo.xml" || { echo "FAIL: metainfo launchable" >&2; exit 1; }
echo "ok: ${#expected[@]} files installed"
