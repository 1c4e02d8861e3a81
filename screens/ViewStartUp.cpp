// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewStartUp.h"

#include "BackBuffer.h"
#include "SizeRules.h"
#include "ViewState.h"

#include <cmath>
#include <optional>
#include <utility>

namespace verbolandia {

QSize DevicePixels(QSize size, qreal ratio)
{
    return {static_cast<int>(std::ceil(size.width() * ratio)), static_cast<int>(std::ceil(size.height() * ratio))};
}

CViewStartUp::CViewStartUp(CViewState& state, CBackBuffer& backBuffer, CHost host, bool held)
    : state_(state),
      backBuffer_(backBuffer),
      host_(std::move(host)),
      phase_(held ? NextStartUpPhase(StartUpPhase::Running, StartUpEvent::Hold) : StartUpPhase::Running)
{
}

void CViewStartUp::SizeRefused() { phase_ = NextStartUpPhase(phase_, StartUpEvent::SizeRefused); }

void CViewStartUp::DrawMenuAhead(QSize size)
{
    const Rect client{0, 0, size.width(), size.height()};
    if (phase_ != StartUpPhase::Held || state_.runLayout.layout.layoutDone ||
        !CanLayOut(client, host_.pixelRatio()))
        return;
    const qreal ratio = host_.pixelRatio();
    // The font's order is drawn here, on the thread of every other draw,
    // in the run's order: before the first category's.
    CSessionFont& font = state_.runLayout.sessionFont;
    font.DrawOrder();
    menuAhead_.Start(client, DevicePixels(size, ratio), ratio, backBuffer_.RowOffset(), state_.run.session, font);
}

void CViewStartUp::PreparePicture()
{
    if (phase_ != StartUpPhase::Held) {
        (void)menuAhead_.Take();
        return;
    }
    TakeMenuDrawnAhead();
    PaintPicture();
}

void CViewStartUp::TakeMenuDrawnAhead()
{
    std::optional<CDrawnMenu> drawn = menuAhead_.Take();
    if (!drawn)
        return;
    const bool layoutDone = state_.runLayout.layout.layoutDone;
    // The face the thread chose is the run's, whatever becomes of its picture.
    if (!layoutDone && drawn->run.sessionFont.Chosen())
        state_.runLayout.sessionFont.KeepChoiceOf(drawn->run.sessionFont);
    // Drawn for a size the view did not get, it is of no use.
    if (drawn->image.isNull() || drawn->client != host_.clientRect() || drawn->ratio != host_.pixelRatio() ||
        layoutDone || backBuffer_.SurfaceOpen())
        return;
    state_.runLayout = std::move(drawn->run);
    (void)backBuffer_.Exchange(std::move(drawn->image));
    // The picture that follows finds the Menu drawn, as after a draw here.
    host_.screenDrawn();
}

bool CViewStartUp::Begin()
{
    if (phase_ != StartUpPhase::Held)
        return false;
    phase_ = NextStartUpPhase(phase_, StartUpEvent::Release);
    ForgetLayoutUnlessMadeFor(host_.clientRect());
    // The first paint draws the screen again and starts its sound.
    backBuffer_.Forget();
    return true;
}

void CViewStartUp::ForgetLayoutUnlessMadeFor(const Rect& client)
{
    CRunLayout& runLayout = state_.runLayout;
    if (!runLayout.layout.layoutDone || runLayout.layout.laidOutRect == client)
        return;
    // The session font is chosen once per run: the new layout makes the
    // face already chosen at its own heights.
    CRunLayout fresh;
    fresh.sessionFont.KeepChoiceOf(runLayout.sessionFont);
    runLayout = std::move(fresh);
    backBuffer_.Forget();
}

void CViewStartUp::PaintPicture()
{
    const Rect client = host_.clientRect();
    // A size the rules refuse is left to the first paint, which tells the player.
    if (!CanLayOut(client, host_.pixelRatio())) {
        host_.fitBackBuffer();
        return;
    }
    ForgetLayoutUnlessMadeFor(client);
    host_.fitBackBuffer();
    // The buffer keeps the record of the Menu it holds: a later picture at
    // the same size, with the same layout and nothing changed (no input
    // counts before the release), finds the same pixels and copies them. A
    // new layout or a new image forgets the record; the release forgets it
    // too, so the first paint draws again and starts the introduction.
    host_.paintBackBuffer();
}

} // namespace verbolandia
