// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowSystem.h"

#include <memory>
#include <string>

struct xcb_connection_t;

namespace verbolandia {

// The X11 window managers, through the X connection the toolkit holds: what
// the program tells the window manager about its main window (the Motif
// functions and decorations, the fixed size once laid out), and what it reads
// back from the X server (the window manager's properties on the window and
// the geometry of the frame it made). Each window manager honours a different
// part of the hints a program may give, so what is given is decided per
// window manager (X11WindowSystem.cpp); when the size is the one the window
// keeps is told by what the X server shows, not by who the window manager is
// (WindowManagerHints.h).
class CX11WindowSystem final : public IWindowSystem {
public:
    // Reads which window manager runs (EWMH's _NET_WM_NAME of its check
    // window) and what it supports (_NET_SUPPORTED).
    explicit CX11WindowSystem(xcb_connection_t* connection);
    ~CX11WindowSystem() override;
    CX11WindowSystem(const CX11WindowSystem&) = delete;
    CX11WindowSystem& operator=(const CX11WindowSystem&) = delete;

    // The window manager draws the caption, told by the Motif hints what
    // to leave out (X11WindowSystem.cpp).
    ECaptionDrawer CaptionDrawer() const override { return ECaptionDrawer::WindowSystem; }
    // The native window with the Motif functions and decorations; and where
    // the window manager offers it (EWMH's _NET_REQUEST_FRAME_EXTENTS), the
    // question which frame it would give the window, maximized. changed is
    // told FrameTold when _NET_FRAME_EXTENTS is set or changed, StateChanged
    // when WM_STATE or _NET_WM_STATE is, and Configured at a ConfigureNotify.
    void Prepare(QMainWindow& window, const QRect& mappedAt,
                 std::function<void(EWindowSystemChange)> changed) override;
    // Maximized where the window manager can maximize a window on request:
    // it lists both maximized states and both maximize actions in
    // _NET_SUPPORTED. One that does not tiles (i3, herbstluftwm, bspwm), has
    // no EWMH (xmonad) or stacks without such requests (awesome): there the
    // window is mapped at a fixed size (WM_NORMAL_HINTS with the minimum
    // equal to the maximum), which i3, bspwm and xmonad float at that size,
    // so that another window opened beside the game takes a place of its
    // own instead of half of the game's. The Menu's cold work is done
    // unseen while the window manager maps the window; a frame told before
    // the window is exposed prepares it at the size foretold. Where the
    // frame was asked for, the trace is told once when the window manager
    // takes the window in before it has told any.
    void Show(QMainWindow& window, IStartUpPicture& picture, IStartUpTrace& trace) override;

    // framed: once the window manager has framed the window (FramedBy), or
    // where no window manager says what it is and sets no WM_STATE. placed:
    // PlacedBy. A window manager's plain state says nothing of a tile
    // (placed tells the X11 window's place). Each read from the X server.
    CWindowSystemSaid Said(QWidget& window) const override;
    // From the frame the window manager last told (before taking the window
    // in, or as it does) and the available area of its screen. Empty until
    // a frame is told, and where the window is not in the maximized state.
    std::optional<QRect> MaximizedGeometry(QWidget& window) const override;
    // Where the window manager has framed the window and left it running
    // past the screen's edge unmaximized (AskForTheWorkArea): asks once for
    // the geometry the available area less the frame gives it (a window of
    // a fixed size, where the window manager cannot maximize, at that fixed
    // size).
    bool KeepOnScreen(QWidget& window) override;
    bool FitAgain(QWidget& window);
    // The size hints fix the window's size, where the window manager keeps a
    // fixed-size window maximized.
    void FixSize(QMainWindow& window) override;

private:
    void TellChange(QWidget& window, EWindowSystemChange change);

    xcb_connection_t* c_;
    std::string name_;
    bool extentsListed_ = false;
    bool maximizes_ = true;
    bool requestsFrameExtents_ = false;
    bool extentsAskedBeforeMapping_ = false;
    // MaximizedGeometry has told a geometry.
    mutable bool foretold_ = false;
    // The trace told that the frame asked for came late, or the size fixed.
    bool lateFrameTold_ = false;
    bool workAreaAsked_ = false;
    IStartUpTrace* trace_ = nullptr;
    // What KeepOnScreen asked for: the size, and the window's place and size
    // in device pixels (the place -1, -1 where it asked for none); and
    // whether it asked again (FitAgain).
    QSize sizeAsked_;
    QRect askedDevice_;
    bool fitAgainAsked_ = false;
    QRect mappedAt_;
    std::function<void(EWindowSystemChange)> changed_;
    class CEventWatch;
    std::unique_ptr<CEventWatch> watch_;
};

// The X11 window system on the toolkit's X connection; empty where the
// toolkit has none, or in a build without the xcb headers (NoX11WindowSystem.cpp).
std::unique_ptr<IWindowSystem> MakeX11WindowSystem();

} // namespace verbolandia
