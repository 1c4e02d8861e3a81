// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartUpTrace.h"

#include <QEvent>
#include <QObject>
#include <QResizeEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace verbolandia {

namespace {

// Written to stderr, one line a step.
class CStartUpTrace final : public QObject, public IStartUpTrace {
public:
    explicit CStartUpTrace(double originMs) : originMs_(originMs) {}

    void Step(const char* what) override { std::fprintf(stderr, "startup %7.1f ms %s\n", Now(), what); }

    // Both widgets are kept as plain pointers and used until the first paint that is not held has
    // been flushed, so they have to live until then.
    void Follow(QWidget& window, QWidget& view, std::function<bool()> held) override
    {
        frame_ = &window;
        view_ = &view;
        held_ = std::move(held);
        window.installEventFilter(this);
        view.installEventFilter(this);
    }

    static double MonotonicMs()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Seconds and nanoseconds are joined as milliseconds: 12 s and 345600000 ns give 12345.6.
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!frame_)
            return false;
        QWidget* view = view_;
        char line[160];
        // An empty line means there is nothing to write, as for a resize of the view, which leaves
        // it empty.
        line[0] = 0;
        switch (event->type()) {
        case QEvent::Show:
            // Exposure is reported to the native window, which may not exist yet when Follow is
            // called, so the filter is added to it here.
            if (watched == frame_ && frame_->windowHandle())
                frame_->windowHandle()->installEventFilter(this);
            // Whatever is watched and is not the view is written as the frame, the native window
            // included.
            std::snprintf(line, sizeof line, "show %s", watched == view ? "view" : "frame");
            break;
        case QEvent::Expose:
            std::snprintf(line, sizeof line, "expose exposed=%d",
                          frame_->windowHandle() && frame_->windowHandle()->isExposed() ? 1 : 0);
            break;
        case QEvent::Resize:
            // The native window and the view are resized too; taking the frame's event alone gives
            // one line for each change.
            if (watched == frame_) {
                const QSize size = static_cast<QResizeEvent*>(event)->size();
                std::snprintf(line, sizeof line, "resize %dx%d", size.width(), size.height());
            }
            break;
        case QEvent::WindowStateChange:
            if (watched == frame_)
                std::snprintf(line, sizeof line, "state maximized=%d", frame_->isMaximized() ? 1 : 0);
            break;
        case QEvent::Paint:
            if (watched == view) {
                // The filter runs before the view handles the paint, so this is the phase the
                // paint begins in. The value is copied into the lambda, since the phase may have
                // changed by the time that runs.
                const bool held = held_();
                const char* kind = held ? "picture" : "first";
                std::snprintf(line, sizeof line, "view paint %dx%d %s", view->width(), view->height(), kind);
                // Runs once the toolkit has flushed what was painted to the window system.
                QTimer::singleShot(0, this, [this, held, kind] {
                    char flushed[64];
                    std::snprintf(flushed, sizeof flushed, "view paint flushed (%s)", kind);
                    Step(flushed);
                    // The Menu's ivory, as a picture or as the first paint, is with the window system.
                    if (!ivoryTold_) {
                        ivoryTold_ = true;
                        Step("ivory flushed");
                    }
                    // Following ends only after the flush of the first unheld paint has been
                    // written. Two such paints may each have queued this lambda before either ran;
                    // the second then finds frame_ null and leaves the filters alone.
                    if (!held && frame_) {
                        frame_->removeEventFilter(this);
                        view_->removeEventFilter(this);
                        if (QWindow* native = frame_->windowHandle())
                            native->removeEventFilter(this);
                        frame_ = nullptr;
                        view_ = nullptr;
                    }
                });
            }
            break;
        default: break;
        }
        if (line[0])
            Step(line);
        // The trace only looks on: each event goes on to its receiver.
        return false;
    }

private:
    double Now() const { return MonotonicMs() - originMs_; }

    double originMs_ = 0;
    QWidget* frame_ = nullptr;
    QWidget* view_ = nullptr;
    std::function<bool()> held_;
    bool ivoryTold_ = false;
};

// Stands in when tracing is off, so that callers can write steps without asking; held is dropped
// and never called.
class CNoStartUpTrace final : public IStartUpTrace {
public:
    void Step(const char*) override {}
    void Follow(QWidget&, QWidget&, std::function<bool()>) override {}
};

} // namespace

std::unique_ptr<IStartUpTrace> StartUpTraceFromEnvironment()
{
    // A variable set to nothing still turns the trace on; as it does not convert to a number, the
    // times count from now.
    if (!qEnvironmentVariableIsSet("VERBOLANDIA_STARTUP_TRACE"))
        return std::make_unique<CNoStartUpTrace>();
    bool given = false;
    // With now at 90000, a value of 85000 is 5000 ms old and becomes the origin, so the first step
    // reads 5000 or a little more. A value of 1 would be 89999 ms old, and 95000 lies ahead of the
    // clock; both give way to now.
    const qint64 origin = qEnvironmentVariable("VERBOLANDIA_STARTUP_TRACE").toLongLong(&given);
    const double now = CStartUpTrace::MonotonicMs();
    // A reading of the clock is a moment of the last minute; any other
    // value (1, yes) counts from here.
    return std::make_unique<CStartUpTrace>(
        given && double(origin) <= now && now - double(origin) < 60000 ? double(origin) : now);
}

} // namespace verbolandia
