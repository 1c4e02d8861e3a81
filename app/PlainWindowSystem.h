// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowSystem.h"

namespace verbolandia {

// A window system that tells nothing of the window (the tests' offscreen
// platform, or X11 in a build without the xcb headers): the window is asked
// for the maximized state and nothing stands in the way of its size, which
// settles by the quiet interval; the window system draws the caption, if
// anything does (nothing on the offscreen platform).
class CPlainWindowSystem final : public IWindowSystem {
public:
    ECaptionDrawer CaptionDrawer() const override { return ECaptionDrawer::WindowSystem; }
    // The native window made, so that the window is as it will be mapped.
    void Prepare(QMainWindow& window, const QRect& mappedAt,
                 std::function<void(EWindowSystemChange)> changed) override;
    // Maximized and shown; the Menu's cold work done unseen while the
    // window is not yet exposed.
    void Show(QMainWindow& window, IStartUpPicture& picture, IStartUpTrace& trace) override;
    CWindowSystemSaid Said(QWidget&) const override { return {}; }
    std::optional<QRect> MaximizedGeometry(QWidget&) const override { return std::nullopt; }
    bool KeepOnScreen(QWidget&) override { return false; }
    void FixSize(QMainWindow&) override {}
};

} // namespace verbolandia
