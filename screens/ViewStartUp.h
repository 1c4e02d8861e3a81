// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MenuDrawnAhead.h"
#include "StartUpPhase.h"

#include "platform/Geometry.h"

#include <QSize>

#include <functional>

namespace verbolandia {

class CBackBuffer;
struct CViewState;

// The view's start-up (StartUpPhase.h): its phase and, while the window that
// holds the view holds its first paint, the Menu laid out and drawn as a
// picture for the size the view has, ahead on a thread or at each held paint.
class CViewStartUp {
public:
    // What the start-up asks of the view it belongs to.
    struct CHost {
        std::function<Rect()> clientRect;
        std::function<qreal()> pixelRatio;
        // Keeps the back buffer at the client size until the layout fixes it.
        std::function<void()> fitBackBuffer;
        // The paint routine, run on the back buffer.
        std::function<void()> paintBackBuffer;
        // The back buffer holds the whole screen of the run as it is.
        std::function<void()> screenDrawn;
    };

    // held: the view starts Held, else Running.
    CViewStartUp(CViewState& state, CBackBuffer& backBuffer, CHost host, bool held);

    StartUpPhase Phase() const { return phase_; }
    // The Menu laid out and drawn for size on a thread, for PreparePicture.
    void DrawMenuAhead(QSize size);
    // The Menu laid out for the view's present size and drawn into the back
    // buffer: the thread's, if it drew for that size, else drawn here.
    void PreparePicture();
    // A paint while held: the Menu as a picture, laid out anew for another size.
    void PaintPicture();
    // The size has settled: true when the view was held, and is now to paint.
    bool Begin();
    // A size rule ended the run.
    void SizeRefused();

private:
    void TakeMenuDrawnAhead();
    // Undoes a layout made for a picture at another size.
    void ForgetLayoutUnlessMadeFor(const Rect& client);

    CViewState& state_;
    CBackBuffer& backBuffer_;
    CHost host_;
    StartUpPhase phase_;
    CMenuDrawnAhead menuAhead_;
};

// The back buffer's pixels for a client of size at ratio.
QSize DevicePixels(QSize size, qreal ratio);

} // namespace verbolandia
