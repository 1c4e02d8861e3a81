#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the Debian package.
#   package-test.sh build DEB_DIR CPACK_CONFIG   makes the package in DEB_DIR
#   package-test.sh CHECK DEB_DIR SOURCE_DIR     one check of the package made
# CHECK is contents, control, metadata or lintian.
set -euo pipefail
check=${1:?usage: $0 build|contents|control|metadata|lintian DEB_DIR CPACK_CONFIG|SOURCE_DIR}
dir=${2:?}
id=org.verbolandia.Verbolandia
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$check" = build ]; then
    config=${3:?}
    rm -rf "$dir"
    cpack -G DEB --config "$config" -B "$dir" >"$dir.log" 2>&1 || { cat "$dir.log" >&2; fail "cpack"; }
    debs=("$dir"/verbolandia_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -s "${debs[0]}" ] || fail "cpack made no verbolandia_*.deb"
    # Unpacked once, for the checks that read the files themselves.
    dpkg-deb -x "${debs[0]}" "$dir/root"
    echo "ok: ${debs[0]##*/}"
    exit 0
fi

source_dir=${3:?}
deb=$(ls "$dir"/verbolandia_*.deb)
root=$dir/root

case "$check" in
contents)
    listing=$(dpkg-deb -c "$deb")
    expected=(
        "-rwxr-xr-x root/root .* ./usr/games/verbolandia"
        "-rw-r--r-- root/root .* ./usr/share/applications/$id.desktop"
        "-rw-r--r-- root/root .* ./usr/share/metainfo/$id.metainfo.xml"
        "-rw-r--r-- root/root .* ./usr/share/icons/hicolor/scalable/apps/$id.svg"
        "-rw-r--r-- root/root .* ./usr/share/man/man6/verbolandia.6.gz"
        "-rw-r--r-- root/root .* ./usr/share/doc/verbolandia/copyright"
        "-rw-r--r-- root/root .* ./usr/share/doc/verbolandia/changelog.gz"
    )
    for size in 16 32 48 64 128 256; do
        expected+=("-rw-r--r-- root/root .* ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
    done
    for line in "${expected[@]}"; do
        grep -qE -- "^$line\$" <<<"$listing" || fail "dpkg-deb -c lists no ${line##* }"
    done
    for size in 16 32 48 64 128 256; do
        got=$(identify -format '%wx%h' "$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
        [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
    done
    # The manual page reads without a warning from man, and says what the
    # player asks it: the keys, the menu, printing, the size rules, the end.
    page=$(zcat "$root/usr/share/man/man6/verbolandia.6.gz" \
        | LC_ALL=C.UTF-8 MANWIDTH=200 man --warnings -l - 2>"$dir/man-warnings.log")
    [ ! -s "$dir/man-warnings.log" ] || { cat "$dir/man-warnings.log" >&2; fail "man warns"; }
    for text in F1 'Page Up' 'Page Down' End Home Ctrl+P Alt+F4 'SOUNDS MENU' PRINTING 'SIZE RULES' \
        'EXIT STATUS' '780 pixels wide and 540 pixels' 'Program Abort: This game needs a minimum screen'; do
        grep -qF -- "$text" <<<"$page" || fail "the manual page does not mention \"$text\""
    done
    head -n1 "$root/usr/share/doc/verbolandia/copyright" \
        | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        || fail "the copyright file is not in the machine-readable format"
    echo "ok: ${#expected[@]} files listed"
    ;;
control)
    info=$(dpkg-deb -I "$deb")
    field() { sed -n "s/^ $1: //p" <<<"$info"; }
    [ "$(field Package)" = verbolandia ] || fail "Package: $(field Package)"
    [ "$(field Section)" = games ] || fail "Section: $(field Section)"
    [ "$(field Maintainer)" = "Verbolandia maintainers <maintainers@users.noreply.c-seed-7a1a0b41.example>" ] \
        || fail "Maintainer: $(field Maintainer)"
    [ "$(field Suggests)" = ttf-mscorefonts-installer ] || fail "Suggests: $(field Suggests)"
    depends=$(field Depends)
    echo "Depends: $depends"
    # What the program links (found by dpkg-shlibdeps) and what it loads or
    # talks to at run time (listed): each a dependency of its own.
    versioned='\(>= [0-9][^)]*\)'
    for dep in "libqt6core6 $versioned" "libqt6gui6 $versioned" "libqt6widgets6 $versioned" \
        "libqt6printsupport6 $versioned" "libpulse0 $versioned" "libstdc\+\+6 $versioned" \
        "libc6 $versioned" qt6-wayland fonts-liberation 'pulseaudio \| pipewire-pulse'; do
        grep -qE "(^|, )$dep(,|\$)" <<<"$depends" || fail "Depends lacks $dep"
    done
    echo "ok: control fields"
    ;;
metadata)
    metainfo=$root/usr/share/metainfo/$id.metainfo.xml
    desktop=$root/usr/share/applications/$id.desktop
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || { echo "$out" >&2; fail "appstreamcli validate"; }
    ! grep -qE '^[EWI]:' <<<"$out" || { echo "$out" >&2; fail "appstreamcli reports issues"; }
    out=$(desktop-file-validate "$desktop" 2>&1) || { echo "$out" >&2; fail "desktop-file-validate"; }
    [ -z "$out" ] || { echo "$out" >&2; fail "desktop-file-validate has remarks"; }
    # Every screenshot the metainfo shows is a committed picture, under the
    # same path below the home page as below the source tree.
    home=$(sed -n 's|.*<url type="homepage">\(.*\)</url>.*|\1|p' "$metainfo")
    [ -n "$home" ] || fail "no home page"
    shots=$(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
    [ "$(wc -l <<<"$shots")" -eq 2 ] || fail "not two screenshots: $shots"
    for url in $shots; do
        [ "${url#"$home"}" != "$url" ] || fail "$url is not under $home"
        [ -s "$source_dir/${url#"$home"}" ] || fail "$url: no ${url#"$home"} in the source tree"
        identify "$source_dir/${url#"$home"}" >/dev/null || fail "${url#"$home"} is not a picture"
    done
    echo "ok: metainfo and desktop entry valid, screenshots:" $shots
    ;;
lintian)
    # Lintian leaves scratch files (mldbm-elf-*) in TMPDIR: a folder of the
    # test's own, removed after it.
    scratch=$(mktemp -d)
    out=$(TMPDIR=$scratch lintian --tag-display-limit 0 "$deb" 2>&1) || true
    rm -rf "$scratch"
    echo "$out"
    ! grep -q '^E: ' <<<"$out" || fail "lintian reports errors"
    grep -q '^verbolandia' <<<"$(dpkg-deb -f "$deb" Package)" || fail "not a package lintian read"
    ;;
*) fail "unknown check $check" ;;
esac
