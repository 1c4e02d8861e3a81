// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuDrawnAhead.h"

#include "MenuScreen.h"
#include "PaintSet.h"

#include "platform/DrawingSurface.h"
#include "platform/FrameImage.h"

#include <new>
#include <utility>

namespace verbolandia {

CMenuDrawnAhead::~CMenuDrawnAhead()
{
    if (thread_.joinable())
        thread_.join();
}

void CMenuDrawnAhead::Start(const Rect& client, QSize pixels, qreal ratio, std::size_t rowOffset,
                            const CGameSession& session, const CSessionFont& font)
{
    (void)Take();
    drawn_.emplace();
    drawn_->client = client;
    drawn_->ratio = ratio;
    drawn_->run.layout.clientRect = client;
    drawn_->run.sessionFont.KeepChoiceOf(font);
    // The thread alone touches drawn_ until Take joins it.
    thread_ = std::thread([this, session, pixels, ratio, rowOffset] {
        CDrawnMenu& drawn = *drawn_;
        // Without the memory for it, nothing is drawn ahead; the view draws
        // the Menu itself, as it would have.
        try {
            drawn.image = NewFrameImage(pixels, ratio, rowOffset);
        } catch (const std::bad_alloc&) {
            return;
        }
        const CPaintSet paints;
        CDrawingSurface surface(drawn.image);
        // As the paint routine draws: the same steps, in the same order.
        surface.SetBkModeTransparent();
        drawn.run.sessionFont.ComputeHeights(drawn.client.bottom);
        MakeMenuLayout(drawn.run, surface);
        MakeMenuFonts(surface, drawn.run.layout.clientRect, drawn.run.menuFonts);
        DrawMenuScreen(surface, drawn.run.layout, paints, drawn.run.sessionFont, session, drawn.run.menuFonts);
    });
}

std::optional<CDrawnMenu> CMenuDrawnAhead::Take()
{
    if (thread_.joinable())
        thread_.join();
    return std::exchange(drawn_, std::nullopt);
}

} // namespace verbolandia
