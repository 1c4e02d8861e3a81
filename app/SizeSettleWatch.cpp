// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SizeSettleWatch.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

// The watch is a child of the window and filters its events from here on, so it must be made
// before the first show for the bound to count from there. The settled callback is called without
// a check and must not be empty; ready and confirmed may be.
CSizeSettleWatch::CSizeSettleWatch(QWidget& window, Intervals intervals, std::function<bool()> ready,
                                   std::function<bool()> confirmed, std::function<void()> settled)
    : QObject(&window),
      window_(window),
      intervals_(intervals),
      ready_(std::move(ready)),
      confirmed_(std::move(confirmed)),
      onSettled_(std::move(settled))
{
    quiet_.setSingleShot(true);
    connect(&quiet_, &QTimer::timeout, this, &CSizeSettleWatch::QuietIntervalPassed);
    bound_.setSingleShot(true);
    bound_.setInterval(intervals.bound);
    connect(&bound_, &QTimer::timeout, this, &CSizeSettleWatch::Settle);
    window_.installEventFilter(this);
}

bool CSizeSettleWatch::eventFilter(QObject* watched, QEvent* event)
{
    if (settled_)
        return false;
    switch (event->type()) {
    case QEvent::Show:
        // The native window exists from here on; its exposure is reported to it, not to the widget.
        if (watched == &window_ && window_.windowHandle())
            window_.windowHandle()->installEventFilter(this);
        // A window hidden and shown again keeps the bound already running, so repeated shows
        // cannot put off the end.
        if (!bound_.isActive())
            bound_.start();
        Restart();
        break;
    case QEvent::Expose:
    case QEvent::Resize:
    case QEvent::WindowStateChange: Restart(); break;
    default: break;
    }
    return false;
}

CSettleStep SettleStepFor(const CSettleCase& now)
{
    if (!now.exposed || !(now.maximized || now.tiled))
        return {};
    // A tile needs no fillsArea. A window maximized with only sizeGiven set falls through to the
    // long wait, yet has its picture.
    if (now.tiled || now.fillsArea)
        return {.wait = ESettleWait::Confirmed, .picture = true};
    return {.wait = ESettleWait::Quiet, .picture = now.sizeGiven};
}

void CSizeSettleWatch::Restart()
{
    const QWindow* native = window_.windowHandle();
    CSettleCase now{.exposed = native && native->isExposed(), .maximized = window_.isMaximized()};
    // The window system is asked only where its answer can change the step.
    if (now.exposed) {
        now.tiled = tiled_ && tiled_();
        if (now.maximized || now.tiled) {
            // A tile is confirmed by itself, so confirmed_ is not asked for one.
            now.fillsArea = !now.tiled && confirmed_ && confirmed_();
            now.sizeGiven = given_ && given_();
        }
    }
    const CSettleStep step = SettleStepFor(now);
    switch (step.wait) {
    // Starting a running timer begins its interval again, so only an unbroken calm lets it pass.
    case ESettleWait::None: quiet_.stop(); break;
    case ESettleWait::Quiet: quiet_.start(intervals_.quiet); break;
    case ESettleWait::Confirmed: quiet_.start(intervals_.confirmed); break;
    }
    if (step.wait == ESettleWait::Confirmed && onConfirmed_)
        onConfirmed_();
    if (step.picture && onPicture_)
        onPicture_();
}

void CSizeSettleWatch::QuietIntervalPassed()
{
    // Not ready means another whole interval, chosen from the window's present state; the bound
    // still runs meanwhile.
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
    // Set before the callback, so a resize made by onSettled_ neither starts the wait anew nor
    // settles twice.
    settled_ = true;
    quiet_.stop();
    bound_.stop();
    window_.removeEventFilter(this);
    if (QWindow* native = window_.windowHandle())
        native->removeEventFilter(this);
    onSettled_();
}
