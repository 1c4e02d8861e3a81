#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# sway with its output of E2E_SCREEN device pixels (WIDTHxHEIGHT) at the scale
# E2E_OUTPUT_SCALE: where the game's client covers at least 780 x 540 of the
# screen's pixels it plays: its Menu comes up whole, F1 brings the pale green
# Instructions and End the Menu again, and it is still running (E2E_EXPECT
# plays). On a smaller screen the abort message comes up, and Return (OK)
# ends the program with status 0 (E2E_EXPECT aborts).
#   wayland-scaled-screen.sh path/to/verbolandia sway
source "$(dirname "$0")/wayland-session.sh"

[ "$desktop" = sway ] || fail "the output's scale is set in sway's configuration; '$desktop' has none"
expect=${E2E_EXPECT:?plays or aborts}
IFS=x read -r width height <<<"${E2E_SCREEN:?WIDTHxHEIGHT}"
start_display "$width" "$height"
start_program
where="${width}x$height at scale ${E2E_OUTPUT_SCALE:-1}"

case $expect in
    plays)
        wait_for_menu view
        read -r vx vy W H <<<"$view"
        key F1
        within 30 eval 'shot && [ "$(pixel $((vx + 1)) $((vy + H / 2)))" = "214,240,214" ]' \
            || fail "F1 did not bring the Instructions on $where"
        key End
        within 30 eval 'shot && [ "$(pixel $((vx + 1)) $((vy + H / 2)))" = "$ivory" ]' \
            || fail "End did not bring the Menu back on $where"
        alive || fail "the program ended on $where"
        echo "ok: $where plays: the Menu, the Instructions and the Menu again"
        ;;
    aborts)
        # The message is a window of its own, titled with the program's name
        # alone: once sway has it, it is given the focus (sway may leave the
        # focus on the game's window, which the box blocks) and Return is
        # typed, until the program ends.
        sway_socket() { ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n1; }
        dismiss() {
            timeout 10 "${as_player[@]}" swaymsg -s "$(sway_socket)" '[title="^Verbolandia$"] focus' \
                >/dev/null 2>&1 && key Return
            ! alive
        }
        within $((60 * patience)) dismiss || fail "no abort message closed by Return on $where"
        wait_for_exit 10 status
        [ "$status" -eq 0 ] || fail "exit status $status after the abort message"
        echo "ok: $where aborts with the message, then status 0"
        ;;
    *) fail "E2E_EXPECT is '$expect': plays or aborts" ;;
esac
