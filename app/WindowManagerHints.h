// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRect>

#include <optional>
#include <string>

class QWidget;

// Whether a window with its frame, covered device pixels long, fills an
// available length of available device pixels at this device-pixel ratio.
// Exactly, at a ratio of 1; above it, the toolkit sizes the window in whole
// logical pixels, so a maximized window may fall short by less than one.
bool CoversAvailableLength(long covered, long available, double ratio);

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

// The frame a maximized window gets from the window manager that calls
// itself windowManager (EWMH's _NET_WM_NAME), from the frame it told before
// the mapping. Where it tells the frame of a plain window, what maximizing
// takes away (WindowManagerHints.cpp); elsewhere the frame as told.
CFrameExtents MaximizedFrameOf(const std::string& windowManager, const CFrameExtents& told);

// How an X11 window manager shows that the main window has the size it
// will keep, from what it says it supports (EWMH's _NET_SUPPORTED).
struct CSizeSignals {
    // The window is framed once _NET_FRAME_EXTENTS is set on it; a window
    // manager that never sets them has framed the window once it is mapped.
    bool frameExtents = true;
    // The window is at its final size when the toolkit knows the size the
    // window manager gave it at the mapping: a tiling window manager (one
    // with neither frame extents nor maximized states, such as i3) gives
    // the window its tile then and keeps it.
    bool tileOnMapping = false;
};
CSizeSignals SizeSignalsOf(bool supportsFrameExtents, bool supportsMaximizedStates);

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
    // Reads which window manager runs (EWMH's _NET_WM_NAME of its check window).
    CWindowManagerHints();

    // The name the window manager gives itself, or empty.
    const std::string& Name() const { return name_; }

    // Before the window is mapped: the Motif functions and decorations; and
    // where the window manager offers it (EWMH's _NET_REQUEST_FRAME_EXTENTS),
    // the question which frame it would give the window, maximized.
    void BeforeMapping(QWidget& window);
    // After BeforeMapping, before the window is mapped: the window's
    // geometry, in the toolkit's pixels, once the window manager has
    // maximized it, from the frame the window manager answered and the
    // available area of its screen. Waits a short while for the answer;
    // empty where it does not come, where the window manager was not asked
    // (it does not offer the question, not X11), and on a tiling window
    // manager, whose tile is not the available area.
    std::optional<QRect> MaximizedGeometry(QWidget& window) const;
    // Whether BeforeMapping asked the window manager for the frame: where
    // MaximizedGeometry is then empty, the answer did not come in time.
    bool FrameAskedBeforeMapping() const { return extentsAskedBeforeMapping_; }
    // True once the window manager has taken the window in and framed it
    // (_NET_FRAME_EXTENTS is set, and where they were asked for before the
    // mapping, WM_STATE too), or where there is no such window manager.
    bool Framed(QWidget& window) const;
    // True where the window manager has framed the window and the window with
    // its frame covers the available area of its screen (as
    // CoversAvailableLength tells for each side): the size a maximized window
    // gets; and on a tiling window manager, once the toolkit knows the size
    // of the tile. False where that cannot be told (not X11).
    bool FillsAvailableArea(QWidget& window) const;
    // True where a Wayland compositor has answered the request for the
    // maximized state with a plain window at a size of its own choosing:
    // its tile (sway). The toolkit keeps the state it asked for until the
    // compositor's first configure, so a plain state is the compositor's.
    // False on X11, where a tiling window manager leaves the state as the
    // toolkit set it (see FillsAvailableArea).
    bool Tiled(QWidget& window) const;
    // True where the window system has given the window the size it has,
    // though it may change it again without the program asking: on
    // Wayland, where the size of an exposed window is the compositor's
    // latest configure. False on X11, where the size is told by
    // FillsAvailableArea, and on the offscreen platform.
    bool SizeGiven(QWidget& window) const;
    // True where the window's size as the toolkit knows it is the size the
    // X server gives it: the toolkit learns of a new size only when it
    // reads the event that tells it. True where that cannot be told.
    bool ToolkitKnowsTheSize(QWidget& window) const;
    // Once the window is laid out: the size hints fix its size, where the
    // window manager keeps a fixed-size window maximized; on Wayland, the
    // window's minimum and maximum size.
    void FixSize(QWidget& window) const;

private:
    std::string name_;
    CSizeSignals signals_;
    bool requestsFrameExtents_ = false;
    bool extentsAskedBeforeMapping_ = false;
};
