#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Types keys into the active window of the X server on DISPLAY, as a person
# at the keyboard would: xdotool's key names (F1, alt+F4, ctrl+p), each key
# sent as the keycode that gives its key name with no modifier held.
#   send-keys.sh KEYS...
# xdotool looks a key name up in the keymap by itself and holds the
# modifiers of one way to reach the level it is on; where the keymap reaches
# that level with Alt as well as with none (the function keys in the X
# keyboard data 2.48), it presses a plain F1 as Alt+F1, which the game, as
# it should, does not take for F1. So each key is sent
# as the keycode whose first level is that name, read from the server's own
# keymap; the modifiers named in KEYS are pressed as named. A key the first
# levels of the keymap lack is left to xdotool.
set -euo pipefail
declare -A code
while read -r _ keycode _ first _; do
    [ -n "${first:-}" ] && [ -z "${code[$first]:-}" ] && code[$first]=$keycode
done < <(xmodmap -pke)
args=()
for keys in "$@"; do
    key=${keys##*+}
    # A keycode of one digit (9, Escape) would be read as the digit's key.
    if [ "${#code[$key]}" -ge 2 ]; then
        prefix=${keys%"$key"}
        args+=("$prefix${code[$key]}")
    else
        args+=("$keys")
    fi
done
exec xdotool key "${args[@]}"
