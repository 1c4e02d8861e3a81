// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QWidget;

// The frame a window manager puts around a window, in device pixels.
struct CFrameExtents {
    long left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const CFrameExtents&) const = default;
};
// The window's own geometry (the toolkit's, in logical pixels at ratio) when
// it and its frame fill the available area (logical pixels), as a maximized
// window does: each length the whole logical pixels that fit in the device
// pixels the frame leaves, placed inside the frame. Empty where the frame
// leaves nothing.
std::optional<QRect> ClientWithin(const QRect& available, const CFrameExtents& frame, double ratio);
// Whether a window asked to fit the area (device pixels) must be moved as
// well as sized: its frame (the window manager's window that holds it) now
// at outer, at the framed size it is asked for, would not lie within the
// area from where it stands. A window manager may place a window that fits
// the area at an offset (herbstluftwm's floating placement), which leaves
// its frame past the right and bottom edges; one that takes the size alone
// may shift a window it does not let move (Window Maker), so a frame that
// fits where it stands is not moved.
bool MoveToFit(const std::optional<QRect>& outer, const QSize& framed, const QRect& area);

// The frame a maximized window gets from the window manager that calls
// itself windowManager (EWMH's _NET_WM_NAME), from the frame it told before
// the mapping. Where it tells the frame of a plain window, what maximizing
// takes away (WindowManagerHints.cpp); elsewhere the frame as told.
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

// The X server's events about the main window that the toolkit sends no
// event of its own for, or sends only later.
enum class EWindowSystemChange {
    FrameTold,    // _NET_FRAME_EXTENTS set or changed
    StateChanged, // WM_STATE or _NET_WM_STATE set or changed
    Configured,   // the window was given a size or place
};

// What the program tells the window manager about its main window, and what
// it asks of it. Nearly everything here acts on X11 only; elsewhere (Wayland,
// the offscreen platform of the tests) it does nothing and reports that
// nothing stands in the way. The one exception is the fixed size once laid
// out, which a Wayland compositor is told through the toolkit.
//
// The window is to stay maximized at one size: no buttons or caption actions
// that change the size. Each X11 window manager honours a different part of
// the hints a program may give, so what is given is decided per window
// manager, in WindowManagerHints.cpp.
class CWindowManagerHints {
public:
    // Reads which window manager runs (EWMH's _NET_WM_NAME of its check
    // window) and what it supports (_NET_SUPPORTED).
    CWindowManagerHints();
    ~CWindowManagerHints();
    CWindowManagerHints(const CWindowManagerHints&) = delete;
    CWindowManagerHints& operator=(const CWindowManagerHints&) = delete;

    // The name the window manager gives itself, or empty.
    const std::string& Name() const { return name_; }
    // Whether the window manager can maximize a window on request: it lists
    // both maximized states and both maximize actions in _NET_SUPPORTED
    // (true off X11). One that does not tiles (i3, herbstluftwm, bspwm),
    // has no EWMH (xmonad) or stacks without such requests (awesome): there
    // the window is mapped at a fixed size (WM_NORMAL_HINTS with the
    // minimum equal to the maximum), which i3, bspwm and xmonad float at
    // that size, so that another window opened beside the game takes a
    // place of its own instead of half of the game's.
    bool Maximizes() const { return maximizes_; }

    // Before the window is mapped: the Motif functions and decorations; and
    // where the window manager offers it (EWMH's _NET_REQUEST_FRAME_EXTENTS),
    // the question which frame it would give the window, maximized. Its
    // answer, if it comes, is told as FrameTold (Watch) and read by
    // MaximizedGeometry; nothing waits for it.
    // mappedAt: the geometry the window asks for, in the toolkit's pixels.
    void BeforeMapping(QWidget& window, const QRect& mappedAt);
    // Tells changed, on the thread of the toolkit's events, each event of
    // the X server about window that can change where it stands; nothing
    // elsewhere.
    void Watch(QWidget& window, std::function<void(EWindowSystemChange)> changed);
    // Whether BeforeMapping asked the window manager for the frame.
    bool FrameAskedBeforeMapping() const { return extentsAskedBeforeMapping_; }
    // The window's geometry, in the toolkit's pixels, once the window
    // manager has maximized it, from the frame the window manager last told
    // (before taking the window in, or as it does) and the available area
    // of its screen. Empty until a frame is told, where the window is not
    // in the maximized state, and off X11.
    std::optional<QRect> MaximizedGeometry(QWidget& window) const;
    // Whether the window manager has taken the window in (WM_STATE).
    bool Managed(QWidget& window) const;
    // True once the window manager has framed the window (FramedBy), or
    // where no window manager says what it is and sets no WM_STATE, or off
    // X11.
    bool Framed(QWidget& window) const;
    // True where the window is placed (PlacedBy). False where that cannot
    // be told (not X11).
    bool Placed(QWidget& window) const;
    // Where the window manager has framed the window and left it running
    // past the screen's edge unmaximized (AskForTheWorkArea): asks once for
    // the geometry the available area less the frame gives it (a window of
    // a fixed size, Maximizes, at that fixed size). True when it asked.
    bool KeepOnScreen(QWidget& window);
    // True where a Wayland compositor has answered the request for the
    // maximized state with a plain window at a size of its own choosing:
    // its tile (sway). The toolkit keeps the state it asked for until the
    // compositor's first configure, so a plain state is the compositor's.
    // False on X11, where a window manager's plain state says nothing of a
    // tile (Placed tells the X11 window's place).
    bool Tiled(QWidget& window) const;
    // Once the window is laid out: the size hints fix its size, where the
    // window manager keeps a fixed-size window maximized; on Wayland, the
    // window's minimum and maximum size.
    void FixSize(QWidget& window) const;

private:
    std::string name_;
    bool extentsListed_ = false;
    bool maximizes_ = true;
    bool requestsFrameExtents_ = false;
    bool extentsAskedBeforeMapping_ = false;
    bool workAreaAsked_ = false;
    QRect mappedAt_;
    class CEventWatch;
    std::unique_ptr<CEventWatch> watch_;
};
