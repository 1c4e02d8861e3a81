// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StartUpTrace.h"

#include "MainFrame.h"

#include "screens/VerbolandiaView.h"

#include <QEvent>
#include <QResizeEvent>
#include <QTimer>
#include <QWindow>

#include <cstdio>
#include <ctime>

namespace {

// With VERBOLANDIA_STARTUP_TRACE set, the start-up's steps and the window's
// events until the first paint go to stderr, each with the milliseconds
// since a moment on the monotonic clock: the value of the variable where it
// is a reading of that clock (a launcher's own, taken before the exec, so
// the times count from there), else the first step. Off, it costs one look at
// the environment.
class CStartUpTrace final : public QObject {
public:
    static CStartUpTrace* Instance()
    {
        static CStartUpTrace* trace = Make();
        return trace;
    }

    void Step(const char* what) const { std::fprintf(stderr, "startup %7.1f ms %s\n", Now(), what); }

    // Follows the window's events, and the view's paints, until the first
    // paint that is not held.
    void Follow(CMainFrame& frame)
    {
        frame_ = &frame;
        frame.installEventFilter(this);
        frame.View().installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!frame_)
            return false;
        QWidget* view = &frame_->View();
        char line[160];
        line[0] = 0;
        switch (event->type()) {
        case QEvent::Show:
            if (watched == frame_ && frame_->windowHandle())
                frame_->windowHandle()->installEventFilter(this);
            std::snprintf(line, sizeof line, "show %s", watched == view ? "view" : "frame");
            break;
        case QEvent::Expose:
            std::snprintf(line, sizeof line, "expose exposed=%d",
                          frame_->windowHandle() && frame_->windowHandle()->isExposed() ? 1 : 0);
            break;
        case QEvent::Resize:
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
                const StartUpPhase phase = frame_->View().Phase();
                const bool held = phase == StartUpPhase::Held;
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
                    if (!held && frame_) {
                        frame_->removeEventFilter(this);
                        frame_->View().removeEventFilter(this);
                        if (QWindow* native = frame_->windowHandle())
                            native->removeEventFilter(this);
                        frame_ = nullptr;
                    }
                });
            }
            break;
        default: break;
        }
        if (line[0])
            Step(line);
        return false;
    }

private:
    static CStartUpTrace* Make()
    {
        if (!qEnvironmentVariableIsSet("VERBOLANDIA_STARTUP_TRACE"))
            return nullptr;
        auto* trace = new CStartUpTrace;
        bool given = false;
        const qint64 origin = qEnvironmentVariable("VERBOLANDIA_STARTUP_TRACE").toLongLong(&given);
        const double now = MonotonicMs();
        // A reading of the clock is a moment of the last minute; any other
        // value (1, yes) counts from here.
        trace->originMs_ = given && double(origin) <= now && now - double(origin) < 60000 ? double(origin) : now;
        return trace;
    }

    static double MonotonicMs()
    {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }

    double Now() const { return MonotonicMs() - originMs_; }

    double originMs_ = 0;
    CMainFrame* frame_ = nullptr;
    bool ivoryTold_ = false;
};

} // namespace

void TraceStartUpStep(const char* what)
{
    if (const CStartUpTrace* trace = CStartUpTrace::Instance())
        trace->Step(what);
}

void TraceStartUpOf(CMainFrame& frame)
{
    if (CStartUpTrace* trace = CStartUpTrace::Instance())
        trace->Follow(frame);
}
