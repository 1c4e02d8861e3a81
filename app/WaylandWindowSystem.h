// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PlainWindowSystem.h"

// The Wayland compositors. The window is frameless (CaptionChoice.h), and a
// compositor tells a window nothing of its place: the size settles by the
// quiet interval, unless the compositor has tiled the window (Tiled).
// Showing waits for the compositor's first configure, which gives a
// maximized window the whole output on most compositors.
//
// Once laid out, the window's minimum and maximum size are fixed at its
// size, as on the X11 window managers that keep such a window maximized: the
// compositors' tiling keys would otherwise give the window half the screen,
// and a new size ends the game.
class CWaylandWindowSystem final : public CPlainWindowSystem {
public:
    // Asks the compositor whether it lets the window draw its own caption.
    ECaptionDrawer CaptionDrawer() const override;
    bool Frameless() const override { return true; }
    bool ShowWaitsForTheFirstSize() const override { return true; }
    // True where the compositor has answered the request for the maximized
    // state with a plain window at a size of its own choosing: its tile
    // (sway). The toolkit keeps the state it asked for until the
    // compositor's first configure, so a plain state is the compositor's.
    // Other compositors confirm nothing, and the size of their configure may
    // change again, as Weston's does when its panel comes.
    bool Tiled(QWidget& window) const override;
    void FixSize(QMainWindow& window) const override;
};
