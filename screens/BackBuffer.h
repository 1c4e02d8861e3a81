// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameSession.h"

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

class QPainter;

namespace verbolandia {

class CDrawingSurface;

// The picture of the client area that every paint copies to the window.
// Its rows start where in the memory page the window's copy runs fast, and
// it remembers which screen it holds, so that a paint that would draw the
// same pixels again can show it as it is.
class CBackBuffer {
public:
    const QImage& Image() const { return image_; }
    // For routines that open a surface of their own on the client area.
    QImage& Image() { return image_; }

    // Gives the image this many device pixels at ratio (each side at least
    // 1): a new black image, whose content is then unknown, unless it has
    // them already. Never while a surface is open.
    void Fit(QSize pixels, qreal ratio);
    // Replaces the image with one drawn elsewhere and returns the one it held.
    QImage Exchange(QImage image);
    // Where in its page a new image's rows should start.
    std::size_t RowOffset() const;

    // Learns where a paint's copy lands in the window's buffer and, if the
    // image's rows sit where that copy is slow, moves them.
    void KeepCopyFast(const QPainter& painter);

    // Opens a surface on the image for draw; while any is open the image is
    // neither replaced nor moved.
    void Draw(const std::function<void(CDrawingSurface&)>& draw);
    bool SurfaceOpen() const { return openSurfaces_ > 0; }
    // The same for a surface that only reads: the image holds nothing new.
    void Read(const std::function<void(CDrawingSurface&)>& read);

    // Whether the image holds pixels the window has not been given: set by
    // every draw and exchange (and by PartDrawn), cleared when a paint has
    // copied the image out (Shown) or when its content is no longer to be
    // shown as it is (Forget, a new image).
    bool Unshown() const { return unshown_; }
    void Shown() { unshown_ = false; }

    // What the image shows, as the inputs of the whole-screen draw that made
    // it: the same inputs give the same pixels. Unknown after a partial
    // draw, a new image, or a draw on another surface.
    void ScreenDrawn(const CGameSession& session, std::int32_t currentPage);
    // The image must be drawn again before it is shown.
    void Forget()
    {
        shown_.reset();
        unshown_ = false;
    }
    // Part of the screen was drawn into the image (the points header): it
    // is to be shown as it is, but no longer holds a whole screen's draw.
    void PartDrawn()
    {
        shown_.reset();
        unshown_ = true;
    }
    bool Shows(const CGameSession& session, std::int32_t currentPage) const;
    // The Instructions page shown, or 0 when the image holds no whole page.
    std::int32_t InstructionsPageShown() const;
    // How many whole screens have been drawn into the image.
    int WholeScreenDraws() const { return wholeScreenDraws_; }

private:
    struct ShownScreen {
        CGameSession session;
        std::int32_t currentPage;
    };

    QImage image_;
    int openSurfaces_ = 0;
    // Where in its page the window's copy of the first row starts, as seen
    // at the last paint; a new image is placed to suit it.
    std::size_t copyTargetOffset_ = 0;
    std::optional<ShownScreen> shown_;
    bool unshown_ = false;
    int wholeScreenDraws_ = 0;
};

} // namespace verbolandia
