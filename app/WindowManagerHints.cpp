// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowManagerHints.h"

#include <cmath>

namespace verbolandia {

namespace {

// Turns what an X11 window manager has told into yes-or-no answers and geometry, keeping no state
// between calls. FramedBy is the base of PlacedBy and AskForTheWorkArea, which both stay false
// until the window is framed. Sizes pass between device and logical pixels through the ratio, and
// a ratio of zero or less gives an empty or false answer.
bool IsXfwm4(const std::string& name) { return name == "Xfwm4"; }

} // namespace

bool FramedBy(const CPlacement& p) { return p.managed && (p.extentsSet || !p.extentsListed); }

bool PlacedBy(const CPlacement& p)
{
    return FramedBy(p) && p.toolkitKnowsTheSize && (p.frameOnScreen || (p.maximized && p.resizedWithinArea));
}

bool AskForTheWorkArea(const CPlacement& p) { return FramedBy(p) && !p.frameOnScreen && !p.maximized; }

bool MaximizesOnRequest(const std::function<bool(const char* atom)>& lists)
{
    return lists("_NET_WM_STATE_MAXIMIZED_VERT") && lists("_NET_WM_STATE_MAXIMIZED_HORZ") &&
        lists("_NET_WM_ACTION_MAXIMIZE_VERT") && lists("_NET_WM_ACTION_MAXIMIZE_HORZ");
}

std::optional<QRect> ClientWithin(const QRect& available, const CFrameExtents& frame, double ratio,
                                  ELogicalLength length)
{
    if (ratio <= 0)
        return std::nullopt;
    // The toolkit sizes a window in whole logical pixels: the most that fit
    // in what the frame leaves of the area; and it reads a size it is given
    // to the nearest logical pixel.
    const auto fitting = [ratio, length](double devicePixels) {
        const double logical = devicePixels / ratio;
        return length == ELogicalLength::Fitting ? static_cast<int>(std::floor(logical))
                                                 : static_cast<int>(std::lround(logical));
    };
    const auto at = [ratio](long devicePixels) {
        return static_cast<int>(std::lround(double(devicePixels) / ratio));
    };
    // An area 1000 wide at ratio 1.5 is 1500 device pixels; borders of 1 and 1 leave 1498, or
    // 998.67 logical: 998 when fitting, 999 as the toolkit reads it.
    const int width = fitting(available.width() * ratio - double(frame.left + frame.right));
    const int height = fitting(available.height() * ratio - double(frame.top + frame.bottom));
    if (width < 1 || height < 1)
        return std::nullopt;
    return QRect(available.x() + at(frame.left), available.y() + at(frame.top), width, height);
}

bool ToolkitHasTheSize(const QSize& logical, const QSize& device, double ratio)
{
    if (ratio <= 0)
        return false;
    return std::lround(device.width() / ratio) == logical.width() &&
        std::lround(device.height() / ratio) == logical.height();
}

bool MoveToFit(const std::optional<QRect>& outer, const QSize& framed, const QRect& area)
{
    // An unknown frame counts as one to move. In an 800 by 600 area at (0, 0), a frame of that
    // size standing at (10, 10) must move too.
    return !outer || !area.contains(QRect(outer->topLeft(), framed));
}

// Asked for (0, 0) and got (4, 24), the next place to ask for is (-4, -24).
QPoint PlaceCorrectedFor(const QPoint& asked, const QPoint& got) { return asked - (got - asked); }

CFrameExtents MaximizedFrameOf(const std::string& windowManager, const CFrameExtents& told)
{
    // Told top 28 and bottom 4, the result is top 24 with the other sides zero; the test keeps top
    // from going negative.
    if (IsXfwm4(windowManager))
        return {.top = told.top > told.bottom ? told.top - told.bottom : 0};
    return told;
}

} // namespace verbolandia
