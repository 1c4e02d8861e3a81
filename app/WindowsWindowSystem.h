// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowSystem.h"

namespace verbolandia {

// Windows: the window is maximized by the system as it is shown, so its size
// is the one it keeps as soon as it is visible and maximized. Its caption,
// drawn by the system, has the system menu, a minimize box and a close box
// and no maximize box; the system menu offers neither Restore, Size nor
// Maximize, so nothing the user does changes its size. The program is
// DPI-aware per monitor (its manifest, verbolandia.rc), so the system never
// stretches its pixels at 150 % or 200 %.
class CWindowsWindowSystem final : public IWindowSystem {
public:
    ECaptionDrawer CaptionDrawer() const override { return ECaptionDrawer::WindowSystem; }
    // The native window with the caption's boxes as the game wants them.
    void Prepare(QMainWindow& window, const QRect& mappedAt,
                 std::function<void(EWindowSystemChange)> changed) override;
    // Maximized and shown; the Menu's cold work done unseen while the
    // window is not yet exposed.
    void Show(QMainWindow& window, IStartUpPicture& picture, IStartUpTrace& trace) override;
    // Framed at once; placed once visible and maximized.
    CWindowSystemSaid Said(QWidget& window) const override;
    std::optional<QRect> MaximizedGeometry(QWidget&) const override { return std::nullopt; }
    bool KeepOnScreen(QWidget&) override { return false; }
    // The size limits fix the size, and the caption's style is set again.
    void FixSize(QMainWindow& window) override;
};

} // namespace verbolandia
