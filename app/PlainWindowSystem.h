// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowSystem.h"

// A window system that tells nothing of the window (the tests' offscreen
// platform, or X11 in a build without the xcb headers): the window is asked
// for the maximized state and nothing stands in the way of its size, which
// settles by the quiet interval; the window system draws the caption, if
// anything does.
class CPlainWindowSystem : public IWindowSystem {
public:
    ECaptionDrawer CaptionDrawer() const override;
    bool Frameless() const override { return false; }
    bool ShowWaitsForTheFirstSize() const override { return false; }
    bool Maximizes() const override { return true; }
    void BeforeMapping(QWidget&, const QRect&) override {}
    bool FrameAskedBeforeMapping() const override { return false; }
    void Watch(QWidget&, std::function<void(EWindowSystemChange)>) override {}
    std::optional<QRect> MaximizedGeometry(QWidget&) const override { return std::nullopt; }
    bool Managed(QWidget&) const override { return false; }
    bool Framed(QWidget&) const override { return true; }
    bool Placed(QWidget&) const override { return false; }
    bool Tiled(QWidget&) const override { return false; }
    bool KeepOnScreen(QWidget&) override { return false; }
    void FixSize(QMainWindow&) const override {}
};
