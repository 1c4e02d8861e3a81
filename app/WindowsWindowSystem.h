// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowSystem.h"

// Windows: the window is maximized by the system as it is shown, so its size
// is the one it keeps as soon as it is visible and maximized. Its caption,
// drawn by the system, has the system menu, a minimize box and a close box
// and no maximize box; it has no sizing border, and the system menu offers
// neither Restore, Size nor Maximize, so nothing the user does changes its
// size. The program is DPI-aware per monitor (its manifest, verbolandia.rc),
// so the system never stretches its pixels at 150 % or 200 %.
class CWindowsWindowSystem final : public IWindowSystem {
public:
    ECaptionDrawer CaptionDrawer() const override { return ECaptionDrawer::WindowSystem; }
    bool Frameless() const override { return false; }
    bool ShowWaitsForTheFirstSize() const override { return false; }
    bool Maximizes() const override { return true; }
    void BeforeMapping(QWidget& window, const QRect& mappedAt) override;
    bool FrameAskedBeforeMapping() const override { return false; }
    void Watch(QWidget&, std::function<void(EWindowSystemChange)>) override {}
    std::unique_ptr<QObject> KeepInputInOrder(CVerbolandiaView&, QWidget&) override { return nullptr; }
    std::optional<QRect> MaximizedGeometry(QWidget&) const override { return std::nullopt; }
    bool Managed(QWidget& window) const override;
    bool Framed(QWidget&) const override { return true; }
    bool Placed(QWidget& window) const override;
    bool Tiled(QWidget&) const override { return false; }
    bool KeepOnScreen(QWidget&) override { return false; }
    void FixSize(QMainWindow& window) const override;
};
