// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowSystem.h"

namespace verbolandia {

// The Wayland compositors. The window is frameless (CaptionChoice.h), and a
// compositor tells a window nothing of its place: the size settles by the
// quiet interval, unless the compositor has tiled the window (Said's tiled).
// Showing waits for the compositor's first configure, which gives a
// maximized window the whole output on most compositors.
//
// Once laid out, the window's minimum and maximum size are fixed at its
// size, as on the X11 window managers that keep such a window maximized: the
// compositors' tiling keys would otherwise give the window half the screen,
// and a new size ends the game.
class CWaylandWindowSystem final : public IWindowSystem {
public:
    // Asks the compositor whether it lets the window draw its own caption.
    ECaptionDrawer CaptionDrawer() const override;
    // Frameless, so that the toolkit draws no decorations of its own and
    // the caption is the game's or the compositor's (CaptionChoice.h).
    void Prepare(QMainWindow& window, const QRect& mappedAt,
                 std::function<void(EWindowSystemChange)> changed) override;
    // Laid out before showing as showing would lay it out, the view has the
    // size it expects, and the Menu is drawn for it on a thread while
    // showing waits for the compositor's first configure; then prepared.
    void Show(QMainWindow& window, IStartUpPicture& picture, IStartUpTrace& trace) override;
    // Tiled where the compositor has answered the request for the maximized
    // state with a plain window at a size of its own choosing: its tile
    // (sway). The toolkit keeps the state it asked for until the
    // compositor's first configure, so a plain state is the compositor's.
    // Other compositors confirm nothing, and the size of their configure may
    // change again, as Weston's does when its panel comes.
    CWindowSystemSaid Said(QWidget& window) const override;
    std::optional<QRect> MaximizedGeometry(QWidget&) const override { return std::nullopt; }
    bool KeepOnScreen(QWidget&) override { return false; }
    void FixSize(QMainWindow& window) override;
};

} // namespace verbolandia
