# SPDX-FileCopyrightText: 2026 The Verbolandia developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the Wayland end-to-end tests, with the program and the compositor
# (weston, mutter, kwin or sway) as arguments, and the fake-input client for
# KWin as the third: what session.sh gives, on a Wayland display
# (lib/wayland.sh) in place of an X server.
e2e_display=wayland
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"
