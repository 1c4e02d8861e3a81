// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <memory>

class QWidget;

namespace verbolandia {

// Where the start-up's steps are written as they happen, by whoever takes
// them (main, the application); the steps of the window system's answers
// reach it through the frame's signals. Made once in main and handed on.
class IStartUpTrace {
public:
    virtual ~IStartUpTrace() = default;
    virtual void Step(const char* what) = 0;
    // Follows the window's events and the view's paints until the first
    // paint for which held (asked at each of the view's paints) is false.
    virtual void Follow(QWidget& window, QWidget& view, std::function<bool()> held) = 0;
};

// With VERBOLANDIA_STARTUP_TRACE set, a trace to stderr: each step with the
// milliseconds since a moment on the monotonic clock, the value of the
// variable where it is a reading of that clock (a launcher's own, taken
// before the exec, so the times count from there), else the moment it is
// made. Without the variable, one that writes nothing. Needs no application.
std::unique_ptr<IStartUpTrace> StartUpTraceFromEnvironment();

} // namespace verbolandia
