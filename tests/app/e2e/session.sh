# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the end-to-end tests. Gives each test its own display (an X
# server with a window manager, or a Wayland compositor), starts the real
# program on it, and reads the screen back. Everything a test starts is
# stopped when it exits, however it exits.
#   E2E_DESKTOP      the X11 window manager: openbox (the default), xfwm4, kwin,
#                    mutter, i3 (tiling: the window floats at a fixed size),
#                    herbstluftwm (tiling: the window gets a tile), awesome or
#                    wmaker
#   E2E_SCALE        the program's scale factor (QT_SCALE_FACTOR) on X11, 1 by default
#   E2E_LAYOUT_DUMP  the layout_dump program of the same build, which prints the
#                    game's rectangles for a client size (the build sets it)
#   E2E_PATIENCE     how many times the usual bound a wait may last (4 by default)
# The library, in lib/, one file per concern: processes.sh (what the test
# starts, the waits, fail), screen.sh (reading screenshots), sound.sh (a
# sound server of the test's own), the display file, x11.sh or wayland.sh
# (the display, the program on it, screenshots, clicks, keys, window
# geometry), and game.sh (the game's view and rectangles, clicks on its
# ovals, playing a category), which works on either display through the
# display file's functions. wayland-session.sh sets e2e_display=wayland
# before it sources this file.
#
# How results come back: a query (pixel, view_hash, centre, read_geometry,
# read_layout, ...) prints its answer and returns non-zero when it has none,
# and never ends the test; an action that waits, clicks or starts something
# runs in the test's own shell, ends the test with fail when it goes wrong,
# and hands a result back through the variable whose name the caller passes
# last (locate_view view, wait_for_exit 10 status). The locals of such an
# action start with an underscore, so that a caller's name is never one of
# them.
#
# What every file of the library may read; nothing else is shared:
#   e2e_display    x11 or wayland: which display file is sourced
#   program        the program under test (the first argument)
#   desktop        the window manager (E2E_DESKTOP) or, on Wayland, the
#                  compositor (the second argument)
#   scale          the program's scale factor
#   patience       the multiplier of every wait's bound
#   work           the test's work folder, removed at the exit; the last
#                  screenshot is $work/shot.png, the program's output
#                  $work/out.log and $work/err.log
#   screen_width, screen_height
#                  the screen's size in device pixels, once start_display ran
#   app            the program's process id while it runs, empty once it ended
#   frame          the program's main window on X11 once found (find_frame);
#                  empty on Wayland
#   DISPLAY or WAYLAND_DISPLAY, XDG_RUNTIME_DIR, XDG_CONFIG_HOME, HOME
#                  exported by start_display for everything started after it
set -euo pipefail

e2e_display=${e2e_display:-x11}
program=${1:?usage: $0 path/to/verbolandia}
case $e2e_display in
    x11) desktop=${E2E_DESKTOP:-openbox} ;;
    wayland) desktop=${2:?usage: $0 path/to/verbolandia weston|mutter|kwin|sway [path/to/wayland-fake-input]} ;;
    *) echo "no display '$e2e_display': x11 or wayland" >&2; exit 1 ;;
esac
scale=${E2E_SCALE:-1}
patience=${E2E_PATIENCE:-4}
work=$(mktemp -d)
screen_width=
screen_height=
app=
frame=

lib=$(dirname "${BASH_SOURCE[0]}")/lib
source "$lib/processes.sh"
source "$lib/screen.sh"
source "$lib/sound.sh"
source "$lib/$e2e_display.sh"
source "$lib/game.sh"
trap cleanup EXIT
