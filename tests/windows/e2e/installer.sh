#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer under Wine: run silently (/S), it puts the program, its
# licence and an uninstaller in Program Files, a Start-menu entry and the
# uninstall entry with the version; the installed program shows its Menu and
# ends with Alt+F4; the uninstaller, run silently, takes all of it away.
#   installer.sh path/to/installed-verbolandia-under-wine PREFIX INSTALLER VERSION
source "$(dirname "$0")/../../app/e2e/session.sh"
prefix=${2:?usage: $0 installed-program prefix installer version}
installer=${3:?usage: $0 installed-program prefix installer version}
version=${4:?usage: $0 installed-program prefix installer version}
wine_run=$(dirname "$0")/../wine-run.sh
# The server ends with the last program, so that the next starts on this display.
export VERBOLANDIA_WINE_LINGER=0
folder="$prefix/drive_c/Program Files/Verbolandia"
entry="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Verbolandia.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Verbolandia'

start_display 1280 800
WINEPREFIX=$prefix wineserver -w 2>/dev/null || true
"$wine_run" "$prefix" "$installer" /S >"$work/install.log" 2>&1 || fail "the installer failed: $(cat "$work/install.log")"
for file in verbolandia.exe COPYING.txt uninstall.exe; do
    [ -f "$folder/$file" ] || fail "the installer left no $file in Program Files"
done
cmp -s "$folder/COPYING.txt" "$(dirname "$0")/../../../LICENSES/GPL-3.0-or-later.txt" || fail "COPYING.txt is not the licence"
[ -f "$entry" ] || fail "no Start-menu entry"
registered=$("$wine_run" "$prefix" reg query "$key" /v DisplayVersion 2>/dev/null | tr -d '\r')
grep -q "DisplayVersion.*$version" <<<"$registered" || fail "the uninstall entry has no version $version: $registered"
echo "ok: installed silently, with the Start-menu entry and the uninstall entry for $version"

start_program
wait_until 150 find_frame || fail "the installed program showed no main window with the title"
wait_for_menu view
wait_for_focus
key alt+F4
wait_for_exit 10 status
[ "$status" -eq 0 ] || fail "the installed program ended with status $status"
echo "ok: the installed program shows its Menu and ends with Alt+F4"

"$wine_run" "$prefix" 'C:\Program Files\Verbolandia\uninstall.exe' /S >"$work/uninstall.log" 2>&1 \
    || fail "the uninstaller failed: $(cat "$work/uninstall.log")"
# The uninstaller runs on from a copy of itself in the temporary folder.
gone() { [ ! -e "$folder" ] && [ ! -e "$entry" ]; }
wait_until 300 gone || fail "the uninstaller left $(ls "$folder" 2>/dev/null) and the entry"
! "$wine_run" "$prefix" reg query "$key" >/dev/null 2>&1 || fail "the uninstall entry is still there"
echo "ok: the uninstaller took the program, the entry and the uninstall entry away"
