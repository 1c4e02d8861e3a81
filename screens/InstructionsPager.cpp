// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstructionsPager.h"

#include "BackBuffer.h"
#include "PagesDrawnAhead.h"

#include "game/GameRun.h"

#include <set>
#include <utility>

namespace verbolandia {

CInstructionsPager::CInstructionsPager() = default;
CInstructionsPager::~CInstructionsPager() = default;

bool CInstructionsPager::ShowDrawnAhead(CBackBuffer& buffer, int page)
{
    // Inside a paint the back buffer has a painter open on it and stays.
    if (!ahead_ || !job_ || buffer.SurfaceOpen())
        return false;
    QImage drawn = ahead_->Take(job_, page);
    const QImage& image = buffer.Image();
    if (drawn.isNull() || drawn.size() != image.size() || drawn.devicePixelRatio() != image.devicePixelRatio())
        return false;
    // The image replaced shows the page turned from, whole, as the screen drew it.
    const int pageShown = buffer.InstructionsPageShown();
    ahead_->Keep(job_, pageShown, buffer.Exchange(std::move(drawn)));
    ++pagesShownDrawnAhead_;
    return true;
}

void CInstructionsPager::DrawNeighboursAhead(const InstructionsScreenResources& screen, const CPageBuffer& pages,
                                             int page, const CBackBuffer& buffer)
{
    const int next = NextInstructionsPage(page, pages.pageCount);
    const int previous = PreviousInstructionsPage(page, pages.pageCount);
    std::set<int> wanted{next, previous};
    wanted.erase(page);
    // At a ratio whose client area is not a whole number of device pixels,
    // the screen's fill leaves an edge of the buffer as it was, which a
    // fresh image cannot match.
    const QImage& image = buffer.Image();
    const qreal ratio = image.devicePixelRatio();
    const QSizeF exact = QSizeF(screen.clientRect.right, screen.clientRect.bottom) * ratio;
    if (wanted.empty() || exact != QSizeF(image.size()))
        return;

    if (!job_ || job_->pixels != image.size() || job_->ratio != ratio || job_->pageOffset != buffer.RowOffset())
        job_ = std::make_shared<CPageDrawJob>(screen, pages, image.size(), ratio, buffer.RowOffset());
    if (!ahead_)
        ahead_ = std::make_unique<CPagesDrawnAhead>();
    ahead_->DrawAhead(job_, wanted);
}

void CInstructionsPager::Forget()
{
    if (ahead_)
        ahead_->Forget();
}

void CInstructionsPager::Stop() { ahead_.reset(); }

void CInstructionsPager::FinishDrawingAhead()
{
    if (ahead_)
        ahead_->WaitUntilIdle();
}

} // namespace verbolandia
