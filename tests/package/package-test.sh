#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks of the Debian package, built from debian/ as a distribution builds
# it: a source package and the binary package, from a copy of the tree.
#   package-test.sh build DIR SOURCE_DIR   builds both into DIR
#   package-test.sh CHECK DIR SOURCE_DIR   one check of what was built
# CHECK is contents, control, metadata, hardening, reproducible, lintian or
# autopkgtest.
set -euo pipefail
check=${1:?usage: $0 build|contents|control|metadata|hardening|reproducible|lintian|autopkgtest DIR SOURCE_DIR}
dir=${2:?}
id=org.verbolandia.Verbolandia
fail() { echo "FAIL: $*" >&2; exit 1; }

# Builds the source and binary packages from a copy of the tree into $1.
build_into() {
    local out=$1 source_dir=$2 version tree debs
    rm -rf "$out"
    version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
    tree=$out/verbolandia-$version
    "$source_dir/scripts/copy-tree.sh" "$source_dir" "$tree"
    # Source and binary, unsigned, as dpkg-buildpackage makes them for an
    # upload; the build dependencies must be installed (dpkg-checkbuilddeps).
    (cd "$tree" && dpkg-buildpackage -us -uc -j"$(nproc)") >"$out/build.log" 2>&1 \
        || { tail -n 60 "$out/build.log" >&2; fail "dpkg-buildpackage"; }
    debs=("$out"/verbolandia_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -s "${debs[0]}" ] || fail "dpkg-buildpackage made no verbolandia_*.deb"
    [ -s "$out/verbolandia_$version.dsc" ] || fail "dpkg-buildpackage made no verbolandia_$version.dsc"
}

if [ "$check" = build ]; then
    source_dir=${3:?}
    build_into "$dir" "$source_dir"
    # Unpacked once, for the checks that read the files themselves.
    dpkg-deb -x "$dir"/verbolandia_*.deb "$dir/root"
    echo "ok: $(cd "$dir" && ls verbolandia_*.deb verbolandia_*.dsc | tr '\n' ' ')"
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
    # The project is the maintainer, at its own domain, and no person; the
    # upload (the changelog's last entry) is made under the same name.
    maintainer="The Verbolandia developers <developers@verbolandia.org>"
    [ "$(field Maintainer)" = "$maintainer" ] || fail "Maintainer: $(field Maintainer)"
    uploader=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Maintainer)
    [ "$uploader" = "$maintainer" ] || fail "debian/changelog: uploaded by $uploader"
    [ "$(field Suggests)" = ttf-mscorefonts-installer ] || fail "Suggests: $(field Suggests)"
    depends=$(field Depends)
    echo "Depends: $depends"
    # What the program links (found by dpkg-shlibdeps) and what it loads or
    # talks to at run time (listed): each a dependency of its own.
    versioned='\(>= [0-9][^)]*\)'
    # A library may carry Debian 13's t64 suffix (64-bit time) in its name;
    # the program's use of Qt's private headers ties it to the Qt release's
    # private ABI.
    for dep in "libqt6core6(t64)? $versioned" "libqt6gui6 $versioned" "libqt6widgets6 $versioned" \
        "libqt6printsupport6 $versioned" "libpulse0 $versioned" "libasound2 $versioned" "libstdc\+\+6 $versioned" \
        "libc6 $versioned" "qt6-base(-private)?-abi \(= [0-9][^)]*\)" qt6-wayland fonts-liberation \
        'pulseaudio \| pipewire-pulse'; do
        grep -qE "(^|, )$dep(,|\$)" <<<"$depends" || fail "Depends lacks $dep"
    done
    echo "ok: control fields"
    ;;
metadata)
    metainfo=$root/usr/share/metainfo/$id.metainfo.xml
    desktop=$root/usr/share/applications/$id.desktop
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || { echo "$out" >&2; fail "appstreamcli validate"; }
    # The developer is given as AppStream 1.0 has it (<developer>), which
    # Debian 12's appstreamcli (0.16) does not know yet and notes as such.
    ! grep -E '^[EWI]:' <<<"$out" | grep -vqE '^I: [^ ]+ unknown-tag developer$' \
        || { echo "$out" >&2; fail "appstreamcli reports issues"; }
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
hardening)
    # The installed program, as dpkg-deb unpacks it, built with every
    # hardening feature hardening-check knows: position-independent,
    # stack protector, fortified calls, read-only relocations bound at
    # start, and control-flow integrity (-fcf-protection). A feature that
    # reads "no" or "unknown" fails it.
    # Control-flow protection is x86's indirect branch tracking and shadow
    # stack, or arm64's branch protection; a hardening-check that asks for
    # both (Debian 13's) is told not to ask for the other architecture's.
    program=$root/usr/games/verbolandia
    flow='Control flow integrity' skip=() options=$(hardening-check --help 2>&1 || true)
    if [ "$(dpkg --print-architecture)" = arm64 ]; then
        flow='Branch Protection'
        grep -q -- --nocfprotection <<<"$options" && skip=(--nocfprotection)
    else
        grep -q -- --nobranchprotection <<<"$options" && skip=(--nobranchprotection)
    fi
    out=$(hardening-check "${skip[@]}" "$program" 2>&1) && status=0 || status=$?
    echo "$out"
    [ "$status" -eq 0 ] || fail "hardening-check: status $status"
    for feature in 'Position Independent Executable' 'Stack protected' 'Fortify Source functions' \
        'Read-only relocations' 'Immediate binding' "$flow"; do
        grep -qE "^ $feature: yes" <<<"$out" || fail "hardening-check: $feature is not yes"
    done
    # The mark does not show the code protected: the linker's -z ibt -z
    # shstk mark the program whatever the compiler did, and hardening-check
    # reads no more than the mark. Indirect branch tracking stops at any
    # function an indirect call reaches that does not begin with a landing
    # pad (endbr64), which -fcf-protection puts at the start of each that may
    # be so reached: every function of the program's own classes
    # (verbolandia::C...::) with external linkage. Each must begin with one.
    case $(dpkg --print-architecture) in
        amd64) pad=endbr64 ;;
        i386) pad=endbr32 ;;
        *) pad= ;;
    esac
    if [ -n "$pad" ]; then
        symbols=$program
        if [ -z "$(nm --defined-only "$program" 2>/dev/null)" ]; then
            # Stripped: its symbols are in the debug package, in the file
            # named by the program's build id.
            build_id=$(readelf -n "$program" | sed -n 's/^ *Build ID: *//p')
            [ -n "$build_id" ] || fail "the stripped program has no build id"
            dbgsym=$(compgen -G "$dir/verbolandia-dbgsym_*.deb" | head -n1) \
                || fail "the program is stripped and no verbolandia-dbgsym package holds its symbols"
            rm -rf "$dir/dbgsym"
            dpkg-deb -x "$dbgsym" "$dir/dbgsym"
            symbols=$dir/dbgsym/usr/lib/debug/.build-id/${build_id:0:2}/${build_id:2}.debug
            [ -s "$symbols" ] || fail "the debug package has no file for build id $build_id"
        fi
        # A function's cold part, split off by the optimizer ([clone .cold]),
        # is jumped to, never called, and has no pad.
        nm -C --defined-only "$symbols" | grep -E '^[0-9a-f]+ T verbolandia::C[A-Z][A-Za-z0-9]*::' | grep -vF '[clone' \
            >"$dir/own-functions" || true
        count=$(wc -l <"$dir/own-functions")
        ((count >= 20)) || fail "only $count functions of the program's own classes in $symbols"
        objdump -d --no-show-raw-insn "$program" >"$dir/program.s"
        unpadded=$(awk -v pad="$pad" '
            NR == FNR { a = $1; sub(/^0+/, "", a); name[a] = substr($0, index($0, $3)); next }
            /^ *[0-9a-f]+:\t/ {
                a = $1; sub(/:$/, "", a)
                if (a in name) { if ($2 != pad) print name[a] ": " $2; delete name[a] }
            }
            END { for (a in name) print name[a] ": not in the code" }' "$dir/own-functions" "$dir/program.s")
        [ -z "$unpadded" ] || fail "functions of the program's own with no $pad at their start:
$(head -n 20 <<<"$unpadded")"
        echo "ok: all $count functions of the program's own classes begin with $pad"
    fi
    ;;
reproducible)
    # The same tree built again, in a folder of another name, later, in
    # another time zone and locale, gives the same packages byte for byte:
    # what a distribution rebuilding it checks.
    again=$dir-again/elsewhere
    sleep 1
    TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 build_into "$again" "$source_dir"
    for first in "$deb" "$dir"/verbolandia_*.dsc "$dir"/verbolandia_*.tar.*; do
        second=$again/${first##*/}
        [ -s "$second" ] || fail "the second build made no ${first##*/}"
        cmp -s "$first" "$second" || fail "${first##*/} differs between the two builds"
        echo "ok: ${first##*/} $(sha256sum <"$first" | cut -c1-16) in both builds"
    done
    [ "$(stat -c %Y "$deb")" -lt "$(stat -c %Y "$again"/verbolandia_*.deb)" ] \
        || fail "the second build was not made later than the first"
    rm -rf "$dir-again"
    ;;
lintian)
    # The source package and the binary, through the .changes that names
    # both: no error and no warning; the info tags are printed, and each is
    # explained in debian/ where it stands. Lintian leaves scratch files
    # (mldbm-elf-*) in TMPDIR: a folder of the test's own, removed after it.
    changes_files=("$dir"/verbolandia_*.changes)
    changes=${changes_files[0]}
    [ -s "$changes" ] || fail "no .changes file"
    scratch=$(mktemp -d)
    out=$(TMPDIR=$scratch lintian --display-info --tag-display-limit 0 "$changes" 2>&1) || true
    rm -rf "$scratch"
    echo "$out"
    ! grep -qE '^(E|W): ' <<<"$out" || fail "lintian reports errors or warnings"
    grep -q 'verbolandia' <<<"$(grep -E '^(Source|Binary):' "$changes")" || fail "not a .changes lintian read"
    ;;
autopkgtest)
    # The package's own test (debian/tests), run by autopkgtest on this
    # machine (the null runner): it installs the package, which only root
    # may do, so another user's run skips it. A verbolandia already
    # installed here is left alone, and so is skipped too; the one
    # installed by the test is removed after it.
    if [ "$(id -u)" -ne 0 ]; then echo "skipped: autopkgtest installs the package, which needs root"; exit 77; fi
    if dpkg-query -W -f='${Status}' verbolandia 2>/dev/null | grep -q 'install ok installed'; then
        echo "skipped: a verbolandia package is installed here already"; exit 77
    fi
    tree=$(ls -d "$dir"/verbolandia-*/)
    # apt reads the package from the scratch folder as a user of its own.
    scratch=$(mktemp -d)
    chmod 755 "$scratch"
    status=0
    TMPDIR=$scratch autopkgtest --output-dir "$scratch/out" "$deb" "$tree" -- null || status=$?
    dpkg --purge verbolandia >/dev/null 2>&1 || true
    cat "$scratch/out/summary" 2>/dev/null || true
    rm -rf "$scratch"
    [ "$status" -eq 0 ] || fail "autopkgtest: status $status"
    ;;
*) fail "unknown check $check" ;;
esac
