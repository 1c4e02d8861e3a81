// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <functional>
#include <optional>
#include <string>

namespace verbolandia {

// The rules by which the program reads an X11 window manager's answers
// (CX11WindowSystem), as pure functions of what the X server shows.

// The frame a window manager puts around a window, in device pixels.
struct CFrameExtents {
    long left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const CFrameExtents&) const = default;
};
// How a length of device pixels becomes one of the toolkit's logical pixels:
// the whole ones that fit in it (a size to ask for, which must fit), or as
// the toolkit reads the size the window system gave it (half a pixel and
// more counts as one), for a size to foretell.
enum class ELogicalLength { Fitting, AsTheToolkitReadsIt };
// The window's own geometry (the toolkit's, in logical pixels at ratio) when
// it and its frame fill the available area (logical pixels), as a maximized
// window does: each length the device pixels the frame leaves, in logical
// pixels as length says, placed inside the frame. Empty where the frame
// leaves nothing.
std::optional<QRect> ClientWithin(const QRect& available, const CFrameExtents& frame, double ratio,
                                  ELogicalLength length = ELogicalLength::Fitting);
// Whether the toolkit's size of a window (logical pixels at ratio) is the
// size the X server gives it (device pixels): the toolkit reads that to the
// nearest logical pixel, so at a ratio of 2 an odd 2139 is its 1070, whose
// device pixels are 2140.
bool ToolkitHasTheSize(const QSize& logical, const QSize& device, double ratio);
// Whether a window asked to fit the area (device pixels) must be moved as
// well as sized: its frame (the window manager's window that holds it) now
// at outer, at the framed size it is asked for, would not lie within the
// area from where it stands. A window manager may place a window that fits
// the area at an offset (herbstluftwm's floating placement), which leaves
// its frame past the right and bottom edges; one that takes the size alone
// may shift a window it does not let move (Window Maker), so a frame that
// fits where it stands is not moved.
bool MoveToFit(const std::optional<QRect>& outer, const QSize& framed, const QRect& area);
// The place to ask for a window that a window manager put at got when asked
// for asked: one that reads the place asked for as its frame's, whatever the
// window's gravity, puts the window off by the frame's offset, which the
// corrected place takes back.
QPoint PlaceCorrectedFor(const QPoint& asked, const QPoint& got);

// Whether the window manager maximizes a window on request, from the atoms
// it lists in _NET_SUPPORTED (lists(name) tells whether name is there): it
// lists both maximized states and both maximize actions. The states alone do
// not say so: a tiling window manager may list them to mark its tiles (i3
// from 4.23 on, awesome, ctwm). Where it does not, the window is mapped at a
// fixed size instead of maximized (IWindowSystem::Maximizes).
bool MaximizesOnRequest(const std::function<bool(const char* atom)>& lists);

// The frame a maximized window gets from the window manager that calls
// itself windowManager (EWMH's _NET_WM_NAME), from the frame it told before
// the mapping. Where it tells the frame of a plain window, what maximizing
// takes away (xfwm4 maximizes without its borders); elsewhere the frame as told.
CFrameExtents MaximizedFrameOf(const std::string& windowManager, const CFrameExtents& told);

// What the X11 window system shows of the main window on the way to the
// size it keeps, each read from the X server: the window manager's
// properties on the window and the geometry of the frame it made.
struct CPlacement {
    // ICCCM's WM_STATE is on the window: the window manager has taken it in.
    bool managed = false;
    // The window manager lists _NET_FRAME_EXTENTS in _NET_SUPPORTED...
    bool extentsListed = false;
    // ...and has set them on the window.
    bool extentsSet = false;
    // The window with the frame around it (the window manager's window
    // that holds it, border included) lies wholly on the screen.
    bool frameOnScreen = false;
    // The toolkit has read the size the X server gives the window.
    bool toolkitKnowsTheSize = false;
    // The window's _NET_WM_STATE holds both maximized states.
    bool maximized = false;
    // The window itself lies within the screen's available area, at a size
    // the window manager gave it, not the one it was mapped at. A window
    // manager may maximize a window with its borders beyond the screen's
    // edges (icewm), so there the frame is not on the screen.
    bool resizedWithinArea = false;
    bool operator==(const CPlacement&) const = default;
};
// The window manager has framed the window: taken in, with the frame
// extents set where it lists them.
bool FramedBy(const CPlacement& p);
// The window is placed (CSizeSettleWatch's rule): framed, at a size the
// toolkit knows, and on the screen with its frame, or maximized at a size
// the window manager gave it within the available area.
bool PlacedBy(const CPlacement& p);
// The window manager has framed the window and left it running past the
// screen's edge without maximizing it (it took the state off, or never
// set it): the program asks for the work area less the frame.
bool AskForTheWorkArea(const CPlacement& p);

} // namespace verbolandia
