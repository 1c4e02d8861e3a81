#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Alt+F4 and File > Exit end the program at once with status 0, without a
# question, also after the file commands (Ctrl+S, Ctrl+O then Escape). A
# normal end stores nothing of its own, and keeps a print-preview count it
# found stored.
source "$(dirname "$0")/session.sh"

start_display 1280 800
settings="$XDG_CONFIG_HOME/Local AppWizard-Generated Applications/Verbolandia.conf"
for way in alt-f4 file-exit file-commands-then-alt-f4; do
    rm -f "$settings"
    if [ "$way" = file-exit ]; then
        mkdir -p "$(dirname "$settings")"
        printf '[Settings]\nPreviewPages=2\n' >"$settings"
    fi
    start_program
    wait_until 150 find_frame || fail "$way: no main window with the title"
    wait_until 50 locate_view view || fail "$way: no Menu screen"
    wait_for_focus "$way: the main window did not get the focus"
    case $way in
        alt-f4) key alt+F4 ;;
        file-exit)
            # x is typed once the File menu is up, not after a guessed delay.
            key alt+f
            wait_until 50 eval '[ "$(windows)" -gt 1 ]' \
                || fail "$way: Alt+F opened no menu"
            key x ;;
        file-commands-then-alt-f4)
            key ctrl+s
            key ctrl+o
            wait_until 50 eval '[ "$(windows)" -gt 1 ]' \
                || fail "$way: Ctrl+O showed no file dialog"
            key Escape
            wait_until 50 eval '[ "$(windows)" -eq 1 ]' \
                || fail "$way: the file dialog did not close"
            wait_for_focus_back
            key alt+F4 ;;
    esac
    wait_for_exit 10 status
    [ "$status" -eq 0 ] || fail "$way: exit status $status"
    if [ "$way" = file-exit ]; then
        grep -qx 'PreviewPages=2' "$settings" || fail "$way: the stored print-preview count was lost"
    else
        [ ! -e "$settings" ] || fail "$way: settings were stored: $(cat "$settings")"
    fi
    echo "ok: $way ends with status 0"
done
