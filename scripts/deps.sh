#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages (Debian 12, 13, testing or unstable) that
# Verbolandia needs, and only those that are missing, so a second run is
# quick and changes nothing.
#   scripts/deps.sh run     what building and playing the game needs
#   scripts/deps.sh test    that, plus what the tests need (the Windows
#                           build and its tests under Wine among them)
#   scripts/deps.sh windows what building for Windows needs (README,
#                           "Building for Windows"), with Wine to run it
#   scripts/deps.sh chroot  what scripts/check-in-debian.sh needs outside
# A name with @CLANG@ in it is completed with the major version of the clang
# that the release's clang package brings (14 on Debian 12, 19 on 13). A name
# ending in ? is installed where the release has such a package: what one
# release has in a package of its own, another has in one named here already.
set -euo pipefail

run_packages=(
  cmake g++ make pkgconf
  qt6-base-dev qt6-base-private-dev libgl-dev
  libxcb1-dev
  libpulse-dev libasound2-dev
  fonts-liberation
  libfontconfig-dev
  qt6-wayland
  libwayland-dev wayland-protocols
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  pulseaudio pulseaudio-utils libasound2-plugins
  xvfb openbox xdotool wmctrl imagemagick x11-utils x11-xserver-utils
  xfwm4 kwin-x11 mutter i3-wm dbus
  herbstluftwm awesome wmaker icewm fluxbox mwm lwm
  poppler-utils
  cups-daemon cups-client ghostscript python3-fonttools
  build-essential dpkg-dev debhelper autopkgtest lintian appstream desktop-file-utils man-db
  devscripts
  weston mutter kwin-wayland breeze dbus-daemon sway grim wtype
  pipewire-bin wireplumber gstreamer1.0-pipewire
  gstreamer1.0-plugins-base gir1.2-gstreamer-1.0
  python3-dbus python3-gi
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  tesseract-ocr
  fonts-noto-core fonts-dejavu fonts-liberation-sans-narrow? locales
  fonts-terminus-otb fonts-noto-color-emoji fonts-cantarell xfonts-utils
  reuse
  plasma-wayland-protocols
  clang libclang-rt-@CLANG@-dev clang-format llvm
)
# Qt for Windows is built from the source of the machine's own qt6-base
# (scripts/build-qt-windows.sh: apt-get source, dpkg-source), with its host
# tools; GoogleTest from its sources; the installer with NSIS.
windows_packages=(
  g++-mingw-w64-x86-64-posix
  qt6-base-dev qt6-base-dev-tools
  dpkg-dev debian-archive-keyring xz-utils ninja-build
  googletest
  wine wine64
  nsis zip
  fonts-liberation
)
chroot_packages=(
  debootstrap
)

case "${1:-run}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${test_packages[@]}" "${windows_packages[@]}") ;;
  windows) wanted=("${run_packages[@]}" "${windows_packages[@]}") ;;
  chroot) wanted=("${chroot_packages[@]}") ;;
  *) echo "usage: $0 run|test|windows|chroot" >&2; exit 2 ;;
esac

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
updated=0
apt_update() {
  [ "$updated" -eq 1 ] && return
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  updated=1
}

# The major version of the clang the release's clang package depends on: of
# the one installed, else of the one the archive offers.
clang_major() {
  local depends
  depends=$(dpkg-query -W -f='${Depends}' clang 2>/dev/null || true)
  if [ -z "$depends" ]; then
    depends=$(apt-cache show --no-all-versions clang 2>/dev/null | sed -n 's/^Depends: //p')
  fi
  if [ -z "$depends" ]; then
    apt_update >&2
    depends=$(apt-cache show --no-all-versions clang 2>/dev/null | sed -n 's/^Depends: //p')
  fi
  grep -oE '(^|[ ,])clang-[0-9]+' <<<"$depends" | head -n1 | grep -oE '[0-9]+$' \
    || { echo "$0: cannot tell which clang the release offers" >&2; exit 1; }
}
case " ${wanted[*]} " in
  *@CLANG@*) clang=$(clang_major); wanted=("${wanted[@]//@CLANG@/$clang}") ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if [ "${p%\?}" != "$p" ]; then
    p=${p%\?}
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' && continue
    # The package lists are read once they are there; a release without
    # such a package is not asked again at every run.
    compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null || apt_update >&2
    apt-cache show --no-all-versions "$p" >/dev/null 2>&1 || continue
  fi
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
apt_update
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
