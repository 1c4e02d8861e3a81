// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartUp.h"

#include "AppIcon.h"
#include "SizeSettleWatch.h"
#include "StartUpTrace.h"

#include "platform/FrameImage.h"
#include "screens/VerbolandiaView.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>

#include <cstddef>
#include <cstdio>
#include <utility>

namespace verbolandia {

QRect MappedGeometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

CStartUp::CStartUp(QMainWindow& window, CVerbolandiaView& view, IWindowSystem& windowSystem)
    : window_(window), view_(view), windowSystem_(windowSystem)
{
    // The hints are on the native window before it is mapped.
    windowSystem_.Prepare(window_, MappedGeometry(),
                          [this](EWindowSystemChange change) { OnWindowSystemChange(change); });
    settle_ = new CSizeSettleWatch(
        window_, mainWindowSettle, [this] { return windowSystem_.Said(window_).framed; },
        [this] { return std::exchange(saidFresh_, false) ? said_.placed : windowSystem_.Said(window_).placed; },
        [this] { Release(); });
    settle_->AskTiled([this] {
        said_ = windowSystem_.Said(window_);
        saidFresh_ = true;
        return said_.tiled;
    });
    keepOnScreen_.setSingleShot(true);
    keepOnScreen_.setInterval(mainWindowSettle.confirmed);
    connect(&keepOnScreen_, &QTimer::timeout, this, [this] {
        if (!settle_->Settled() && windowSystem_.KeepOnScreen(window_))
            Trace("asked for the work area less the frame");
    });
    connect(&view_, &CVerbolandiaView::RunEnded, this, [this] { (void)Move(StartUpEvent::SizeRefused); });
}

CStartUp::~CStartUp()
{
    // The watch is the window's, which outlives this: it asks nothing more.
    delete settle_;
}

bool CStartUp::Move(StartUpEvent event)
{
    const CStartUpMove* move = StartUpMoveOf(step_, event);
    if (!move)
        return false;
    step_ = move->to;
    return true;
}

void CStartUp::Trace(const char* what) const
{
    if (trace_)
        trace_->Step(what);
}

bool CStartUp::Settled() const { return settle_->Settled(); }

void CStartUp::Show(IStartUpTrace& trace)
{
    if (!Move(StartUpEvent::Show))
        return;
    trace_ = &trace;
    trace.Follow(window_, view_, [this] { return view_.Phase() == StartUpPhase::Held; });
    if (const QRect at = MappedGeometry(); at.isValid())
        window_.setGeometry(at);
    windowSystem_.Show(window_, *this, trace);
}

void CStartUp::DrawAhead()
{
    if (step_ == StartUpStep::Shown)
        view_.DrawPicture(view_.size(), CVerbolandiaView::PictureDraw::Ahead);
}

void CStartUp::PrepareUnseen()
{
    if (Move(StartUpEvent::Unseen))
        view_.DrawPicture(view_.size());
}

void CStartUp::OnWindowSystemChange(EWindowSystemChange change)
{
    if (settle_->Settled())
        return;
    if (change == EWindowSystemChange::FrameTold)
        Foretell();
    // A window manager may take the maximized state off for a moment and
    // give it back (Mutter): the window is asked to fit only once nothing
    // has changed for a while.
    keepOnScreen_.start();
    settle_->Reconsider();
}

void CStartUp::Foretell()
{
    const std::optional<QRect> foretold = windowSystem_.MaximizedGeometry(window_);
    if (!foretold || foretold == foretold_)
        return;
    foretold_ = foretold;
    const QWindow* native = window_.windowHandle();
    // Too late once the window is on the screen: its exposure has drawn the
    // Menu at the size it then had.
    const bool prepare = native && !native->isExposed() && Move(StartUpEvent::Foretold);
    if (prepare) {
        // The view is given the size the frame's layout will give it at the
        // size foretold: what the menu bar and the caption strip take of the
        // frame stays as the toolkit has laid it out. The window system's
        // maximized size then leaves the view at that size. Measured before
        // the view is first given a size of its own, which the frame's
        // layout does not know of.
        if (!frameMargin_)
            frameMargin_ = window_.size() - view_.size();
        view_.DrawPicture(foretold_->size() - *frameMargin_);
    }
    if (!trace_)
        return;
    char line[160];
    const int n = std::snprintf(line, sizeof line, "frame told, the predicted geometry %dx%d+%d+%d, ",
                                foretold_->width(), foretold_->height(), foretold_->x(), foretold_->y());
    if (n > 0 && std::size_t(n) < sizeof line)
        std::snprintf(line + n, sizeof line - std::size_t(n),
                      prepare ? "picture prepared at %dx%d" : "too late to prepare", view_.width(),
                      view_.height());
    trace_->Step(line);
}

void CStartUp::Release()
{
    if (!Move(StartUpEvent::Release))
        return;
    if (view_.Begin())
        windowSystem_.FixSize(window_);
    // The first picture has been drawn, in the memory made ready for it or
    // without it.
    ReleaseReservedFrameMemory();
    // The icon comes once the Menu is on the screen: its six images are
    // decoded when it is made, and again for the window system when it is
    // given, which would put off the first picture.
    // Given to the application, it is every window's, the dialogs' too.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(AppIcon());
}

} // namespace verbolandia
