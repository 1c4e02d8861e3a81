#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Another program's window opened beside the game on sway (Weston's
# terminal, which sway tiles) leaves the game running, its window at the
# size it was laid out at, as sway's own window tree tells; once that window
# is closed, the Menu screen is where and as it was, and the game still
# takes its keys (Alt+F4 ends it with status 0).
#   wayland-second-window.sh path/to/verbolandia sway
source "$(dirname "$0")/wayland-session.sh"
[ "$desktop" = sway ] || fail "this test reads sway's window tree; '$desktop' has none"

start_game 1280 800 view
first_view=$view

# sway's window tree, through its IPC socket, run as the player that runs it.
sway_socket() { ls "$XDG_RUNTIME_DIR"/sway-ipc.*.sock 2>/dev/null | head -n1; }
tree() { timeout 30 "${as_player[@]}" swaymsg -s "$(sway_socket)" -r -t get_tree; }
# window_of PID [type]: "width height" of the surface of the window of that
# process, as sway has it (or, with type, whether sway tiles it: con, or
# floats it: floating_con); non-zero where it has none.
window_of() {
    tree | /usr/bin/python3 -c '
import json, sys
def views(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from views(child)
found = [n for n in views(json.load(sys.stdin)) if n.get("pid") == int(sys.argv[1])]
if not found:
    sys.exit(1)
g = found[0]["geometry"]
print(found[0]["type"] if sys.argv[2:] else "%d %d" % (g["width"], g["height"]))' "$@"
}
[ -n "$(sway_socket)" ] || fail "sway opened no IPC socket"
before=$(window_of "$app") || fail "sway's tree holds no window of the game"
echo "the game's window: $before"

start_group other "${as_player[@]}" env WAYLAND_DISPLAY="$WAYLAND_DISPLAY" weston-terminal
other=${groups[-1]}
wait_until 100 window_of "$other" >/dev/null || fail "the other window never came up: $(cat "$work/other.log")"
[ "$(window_of "$other" type)" = con ] || fail "sway does not tile the other window: the test shows nothing"
echo "the other window, tiled: $(window_of "$other"); the game's: $(window_of "$app" type)"
# sway makes room for the new window as it maps it; the game would end at
# its next paint at a new size.
poll_for $((20 * patience)) eval '! alive' && fail "the game ended when another window opened"
alive || fail "the game ended when another window opened"
after=$(window_of "$app") || fail "sway's tree holds no window of the game"
[ "$after" = "$before" ] || fail "the game's window went from $before to $after"

kill -TERM -- "-$other" 2>/dev/null || true
wait_until 100 eval '! window_of "$other" >/dev/null' || fail "the other window did not close"
alive || fail "the game ended when the other window closed"
within 60 eval 'shot && locate_view view && [ "$view" = "$first_view" ]' \
    || fail "the Menu screen is at ${view:-nowhere}, not at $first_view, after the other window closed"
key alt+F4
wait_for_exit 30 status
[ "$status" -eq 0 ] || fail "Alt+F4: exit status $status"
echo "ok: $desktop: the game went on at $before beside another window, and took its keys after"
