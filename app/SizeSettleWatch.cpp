// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SizeSettleWatch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

namespace verbolandia {

CSizeSettleWatch::CSizeSettleWatch(QWidget& window, Intervals intervals, std::function<bool()> ready,
                                   std::function<bool()> placed, std::function<void()> settled)
    : QObject(&window),
      window_(window),
      intervals_(intervals),
      ready_(std::move(ready)),
      placed_(std::move(placed)),
      onSettled_(std::move(settled))
{
    // No interval is set here, as Restart picks one each time it starts this timer.
    quiet_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, &CSizeSettleWatch::QuietIntervalPassed);
    bound_.setSingleShot(true);
    bound_.setInterval(intervals.bound);
    connect(&bound_, &QTimer::timeout, this, &CSizeSettleWatch::Settle);
    window_.installEventFilter(this);
}

bool CSizeSettleWatch::eventFilter(QObject* watched, QEvent* event)
{
    // The release itself may change the window, and such late events must start nothing again.
    if (settled_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // The native window exists from here on; its exposure is reported to it, not to the widget.
        if (watched == &window_ && window_.windowHandle())
            window_.windowHandle()->installEventFilter(this);
        // A window hidden and shown again keeps the bound already running, so repeated shows
        // cannot put the end off.
        if (!bound_.isActive())
            bound_.start();
        Restart();
        break;
    case QEvent::Expose:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange: Restart(); break;
    default: break;
    }
    return false;
}

ESettleWait SettleWaitFor(const CSettleCase& now)
{
    // Size changes before the exposure start no interval, so only the bound can settle a window
    // that is never exposed.
    if (!now.exposed)
        return ESettleWait::None;
    return now.tiled || now.placed ? ESettleWait::Confirmed : ESettleWait::Quiet;
}

void CSizeSettleWatch::Reconsider()
{
    if (!settled_ && window_.isVisible())
        Restart();
}

void CSizeSettleWatch::Restart()
{
    const QWindow* native = window_.windowHandle();
    CSettleCase now{.exposed = native && native->isExposed()};
    // The window system is asked only where its answer can change the wait.
    if (now.exposed) {
        // tiled_ is asked first because CStartUp reads the window system's answer there and reuses
        // it when placed_ is called next. For a tiled window placed_ is not asked, as it could not
        // change the wait.
        now.tiled = tiled_ && tiled_();
        now.placed = !now.tiled && placed_ && placed_();
    }
    switch (SettleWaitFor(now)) {
    case ESettleWait::None: quiet_.stop(); break;
    // Starting a running timer begins it anew: with 500 ms of quiet, changes at 0 and 300 ms
    // settle the window at 800 ms, not at 500.
    case ESettleWait::Quiet: quiet_.start(intervals_.quiet); break;
    case ESettleWait::Confirmed: quiet_.start(intervals_.confirmed); break;
    }
}

void CSizeSettleWatch::QuietIntervalPassed()
{
    // A window system that is not ready costs a further whole interval, after which it is asked
    // again, until it is ready or the bound passes.
    if (ready_ && !ready_()) {
        Restart();
        return;
    }
    Settle();
}

void CSizeSettleWatch::Settle()
{
    if (settled_)
        return;
    // Set before onSettled_ runs, so that the callback finds Settled() true and whatever it does
    // to the window cannot settle it a second time.
    settled_ = true;
    quiet_.stop();
    bound_.stop();
    window_.removeEventFilter(this);
    if (QWindow* native = window_.windowHandle())
        native->removeEventFilter(this);
    onSettled_();
}

} // namespace verbolandia
