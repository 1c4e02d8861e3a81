#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Qt for 64-bit Windows, static, from the source of the Debian
# package the build machine's own Qt comes from, with Debian's mingw-w64
# and Debian's Qt host tools (moc, rcc, uic), and prints the folder it is
# installed in. The build is made once per machine, into a cache folder
# outside the tree named by Qt's Debian version and a hash of everything
# that shapes the build (the options below, the toolchain file, the
# compiler's version); every later run finds it there and only prints it.
#   scripts/build-qt-windows.sh            build if needed, print the prefix
#   VERBOLANDIA_QT_JOBS=N                  parallel jobs of the one-time build (8)
#   VERBOLANDIA_DEBIAN_MIRROR=URL          where apt fetches the source
# Nothing is downloaded but the Debian source package, through apt with a
# sources list of this script's own: the system's apt configuration, lists
# and caches are left as they are.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=${VERBOLANDIA_QT_JOBS:-8}
mirror=${VERBOLANDIA_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security_mirror=${VERBOLANDIA_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security}

# The host tools must be the version of the sources, so the sources are the
# build machine's qt6-base.
debian_version=$(dpkg-query -W -f='${Version}' qt6-base-dev 2>/dev/null) \
  || { echo "$0: qt6-base-dev is not installed (scripts/deps.sh windows)" >&2; exit 1; }
qt_version=${debian_version%%[+~-]*}
compiler=x86_64-w64-mingw32-g++-posix
compiler_version=$("$compiler" -dumpfullversion) \
  || { echo "$0: $compiler is missing (scripts/deps.sh windows)" >&2; exit 1; }
toolchain=$root/cmake/mingw-w64-x86_64.cmake

# Only what the game uses: Core, Gui, Widgets, PrintSupport and the Windows
# platform plugin. The source package leaves out the tablet header
# (wintab.h), hence no tablet events; the Windows platform plugin of 6.4
# does not compile without OpenGL, so OpenGL stays on. The third-party
# libraries are Qt's own copies: the build machine's are not Windows'.
options=(
  -DBUILD_SHARED_LIBS=OFF
  -DCMAKE_BUILD_TYPE=Release
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_testlib=OFF -DFEATURE_xml=OFF
  -DFEATURE_tabletevent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
  -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_freetype=OFF
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
)
key=$( { printf '%s\n' "$debian_version" "$compiler_version" "${options[@]}"; cat "$toolchain"; } \
  | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/verbolandia
prefix=$cache/qt-windows-$qt_version-$key
mkdir -p "$cache"

# One build at a time per cache folder; a second run waits and then finds it.
exec 9>"$prefix.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

started=$(date +%s)
rm -rf "$prefix"
work=$(mktemp -d "$cache/qt-windows-build.XXXXXX")
trap 'rm -rf "$work"' EXIT
echo "Building Qt $debian_version for Windows into $prefix" >&2

# The source through apt, with a sources list, lists and caches of its own.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || { echo "$0: /etc/os-release names no release" >&2; exit 1; }
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/src"
keyring=/usr/share/keyrings/debian-archive-keyring.gpg
{
  echo "deb-src [signed-by=$keyring] $mirror $codename main"
  echo "deb-src [signed-by=$keyring] $mirror $codename-updates main"
  echo "deb-src [signed-by=$keyring] $security_mirror $codename-security main"
} >"$work/apt/sources.list"
apt_options=(
  -o "Dir::Etc::sourcelist=$work/apt/sources.list" -o Dir::Etc::sourceparts=-
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache=$work/apt/cache"
  -o APT::Sandbox::User=root
)
# A release without -updates or -security lists fails those lines only.
apt-get "${apt_options[@]}" -q update >&2 || true
(cd "$work/src" && apt-get "${apt_options[@]}" -q source --only-source "qt6-base=$debian_version" >&2)
source_dir=$(find "$work/src" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -n "$source_dir" ] || { echo "$0: apt unpacked no qt6-base source" >&2; exit 1; }

# Qt records the toolchain file it was built with and loads it again for
# every program built against it, so it gets a copy that stays with it.
mkdir -p "$prefix/share/verbolandia"
cp "$toolchain" "$prefix/share/verbolandia/mingw-w64-x86_64.cmake"
nice cmake -S "$source_dir" -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$prefix/share/verbolandia/mingw-w64-x86_64.cmake" \
  -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >"$work/configure.log" 2>&1 \
  || { tail -n 60 "$work/configure.log" >&2; exit 1; }
nice cmake --build "$work/build" -j"$jobs" >"$work/build.log" 2>&1 \
  || { grep -B2 -A20 -m3 'error' "$work/build.log" >&2 || tail -n 60 "$work/build.log" >&2; exit 1; }
cmake --install "$work/build" >"$work/install.log" 2>&1 \
  || { tail -n 40 "$work/install.log" >&2; exit 1; }
printf '%s\n' "$debian_version" "$compiler_version" "${options[@]}" >"$prefix/share/verbolandia/build-options.txt"
touch "$prefix/.complete"
echo "Qt for Windows built in $(($(date +%s) - started)) s" >&2
echo "$prefix"
