#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the screenshots the AppStream metainfo shows, screenshots/menu.png and
# screenshots/play.png, from the real window: the program runs maximized on a
# 1600 x 900 X server under openbox, the Menu screen is taken as it first
# appears, then the first category is chosen and the Play screen taken.
# The picture is the window's client area: the menu bar and the game.
#   scripts/make-screenshots.sh path/to/verbolandia
# Needs what the end-to-end tests need (Xvfb, openbox, xdotool, ImageMagick);
# the build does not run it. The session font, the choices and their colours
# are random, so every run gives other pictures of the same screens.
set -euo pipefail
out=$(cd "$(dirname "$0")/../screenshots" && pwd)
source "$(dirname "$0")/../tests/app/e2e/session.sh"

# window_shot NAME: the client window, without time stamps, so the file
# changes only when the picture does.
window_shot() {
    import -window "$frame" "$work/window.png"
    convert "$work/window.png" -strip -define png:exclude-chunks=date,time "PNG24:$out/$1.png"
}

start_game 1600 900 view
read -r vx vy _ H <<<"$view"
window_shot menu

read -r x y <<<"$(category_centre "$view" 0)"
before=$(view_hash "$view")
click "$x" "$y"
wait_for_new_screen "$view" "$before"
[ "$(pixel $((vx + 1)) $((vy + H / 2)))" = "$black" ] || fail "the first category did not bring the Play screen"
window_shot play
identify -format '%f: %wx%h\n' "$out/menu.png" "$out/play.png"
