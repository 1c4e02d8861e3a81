#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes a desktop's font set without installing anything: fetches
# fonts-noto-core into DIR, unpacks it there and writes DIR/fonts.conf, a
# fontconfig configuration with the system's fonts and Noto. Point
# FONTCONFIG_FILE at it. Other programs on the machine keep their fonts.
#   bench/desktop-fonts.sh DIR
set -euo pipefail
dir=$(mkdir -p "${1:?usage: $0 DIR}" && cd "$1" && pwd)
if [ ! -f "$dir/fonts.conf" ]; then
  (cd "$dir" && apt-get download fonts-noto-core >/dev/null)
  dpkg-deb -x "$dir"/fonts-noto-core_*.deb "$dir/root"
  cat >"$dir/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <include ignore_missing="yes">/etc/fonts/fonts.conf</include>
  <dir>$dir/root/usr/share/fonts</dir>
  <cachedir>$dir/cache</cachedir>
</fontconfig>
CONF
  FONTCONFIG_FILE="$dir/fonts.conf" fc-cache "$dir/root/usr/share/fonts" >/dev/null
fi
echo "$dir/fonts.conf"
