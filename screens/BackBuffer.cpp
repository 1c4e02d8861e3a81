// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BackBuffer.h"

#include "platform/DrawingSurface.h"
#include "platform/FrameImage.h"

#include <QPaintEngine>
#include <QPainter>

#include <utility>

namespace verbolandia {

void CBackBuffer::Fit(QSize pixels, qreal ratio)
{
    // A minimised 0 by 300 client area becomes 1 by 300, so a surface can still be opened on the
    // image.
    pixels = pixels.expandedTo(QSize(1, 1));
    // The ratio counts too: the same pixels at another scale need a new image. With a surface open
    // the request is dropped, not deferred.
    if (openSurfaces_ > 0 || (image_.size() == pixels && image_.devicePixelRatio() == ratio))
        return;
    shown_.reset();
    unshown_ = false;
    image_ = NewFrameImage(pixels, ratio, RowOffset());
}

QImage CBackBuffer::Exchange(QImage image)
{
    // shown_ still describes the old picture until ScreenDrawn, PartDrawn or Forget is called.
    unshown_ = true;
    return std::exchange(image_, std::move(image));
}

std::size_t CBackBuffer::RowOffset() const { return FrameSourceOffsetFor(copyTargetOffset_); }

void CBackBuffer::KeepCopyFast(const QPainter& painter)
{
    // Where the first row lands in the window's own buffer, when that buffer
    // is an image of 32-bit pixels, as the raster platforms' are.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto& target = static_cast<const QImage&>(*device);
    // The device transform yields the buffer's own pixels, including any offset of the painter
    // within it.
    const QPoint origin = painter.deviceTransform().map(QPointF(0, 0)).toPoint();
    if (target.depth() != 32 || origin.x() < 0 || origin.y() < 0 || origin.y() >= target.height())
        return;
    // At 4 bytes a pixel, an origin of (10, 2) lies 40 bytes into row 2.
    copyTargetOffset_ = PageOffsetOf(target.constScanLine(origin.y()) + origin.x() * 4);
    if (openSurfaces_ == 0 && FrameCopyWouldStall(PageOffsetOf(image_.constBits()), copyTargetOffset_))
        image_ = MovedFrameImage(image_, RowOffset());
}

void CBackBuffer::Draw(const std::function<void(CDrawingSurface&)>& draw)
{
    // A count, not a flag: when a nested Draw ends, the outer surface still holds the image in
    // place.
    ++openSurfaces_;
    {
        // The inner scope destroys the surface before the count drops.
        CDrawingSurface surface(image_);
        draw(surface);
    }
    --openSurfaces_;
    unshown_ = true;
}

void CBackBuffer::Read(const std::function<void(CDrawingSurface&)>& read)
{
    const bool unshown = unshown_;
    Draw(read);
    unshown_ = unshown;
}

void CBackBuffer::ScreenDrawn(const CGameSession& session, std::int32_t currentPage)
{
    // The session is copied, so later changes to the caller's make Shows return false.
    shown_.emplace(ShownScreen{session, currentPage});
    ++wholeScreenDraws_;
}

bool CBackBuffer::Shows(const CGameSession& session, std::int32_t currentPage) const
{
    return shown_ && shown_->session == session && shown_->currentPage == currentPage;
}

std::int32_t CBackBuffer::InstructionsPageShown() const
{
    return shown_ && shown_->session.mode == ScreenMode::Instructions ? shown_->currentPage : 0;
}

} // namespace verbolandia
