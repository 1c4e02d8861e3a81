#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that Verbolandia needs, and only those that
# are missing, so a second run is quick and changes nothing.
#   scripts/deps.sh run    what building and playing the game needs
#   scripts/deps.sh test   that, plus what the tests need
set -euo pipefail

run_packages=(
  cmake g++ make pkgconf
  qt6-base-dev qt6-base-private-dev libgl-dev
  libxcb1-dev
  libpulse-dev
  fonts-liberation
  libfontconfig-dev
  qt6-wayland
  libwayland-dev wayland-protocols
)
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  pulseaudio pulseaudio-utils
  xvfb openbox xdotool imagemagick x11-utils
  xfwm4 kwin-x11 mutter i3-wm dbus
  herbstluftwm awesome wmaker icewm fluxbox
  poppler-utils
  dpkg-dev debhelper autopkgtest lintian appstream desktop-file-utils man-db
  weston mutter kwin-wayland breeze dbus-daemon sway grim wtype
  pipewire-bin wireplumber gstreamer1.0-pipewire
  gstreamer1.0-plugins-base gir1.2-gstreamer-1.0
  python3-dbus python3-gi
  at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng
  tesseract-ocr
  fonts-noto-core locales
  reuse
  plasma-wayland-protocols
  clang libclang-rt-14-dev clang-format
)

case "${1:-run}" in
  run) wanted=("${run_packages[@]}") ;;
  test) wanted=("${run_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then sudo=(sudo); fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
