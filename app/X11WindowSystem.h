// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WindowSystem.h"

#include <memory>
#include <string>

struct xcb_connection_t;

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

    ECaptionDrawer CaptionDrawer() const override;
    bool Frameless() const override { return false; }
    bool ShowWaitsForTheFirstSize() const override { return false; }
    // Whether the window manager can maximize a window on request: it lists
    // both maximized states and both maximize actions in _NET_SUPPORTED. One
    // that does not tiles (i3, herbstluftwm, bspwm), has no EWMH (xmonad) or
    // stacks without such requests (awesome): there the window is mapped at
    // a fixed size (WM_NORMAL_HINTS with the minimum equal to the maximum),
    // which i3, bspwm and xmonad float at that size, so that another window
    // opened beside the game takes a place of its own instead of half of the
    // game's.
    bool Maximizes() const override { return maximizes_; }

    // The Motif functions and decorations; and where the window manager
    // offers it (EWMH's _NET_REQUEST_FRAME_EXTENTS), the question which frame
    // it would give the window, maximized.
    void BeforeMapping(QWidget& window, const QRect& mappedAt) override;
    bool FrameAskedBeforeMapping() const override { return extentsAskedBeforeMapping_; }
    // FrameTold: _NET_FRAME_EXTENTS set or changed; StateChanged: WM_STATE
    // or _NET_WM_STATE set or changed; Configured: a ConfigureNotify.
    void Watch(QWidget& window, std::function<void(EWindowSystemChange)> changed) override;
    std::unique_ptr<QObject> KeepInputInOrder(CVerbolandiaView& view, QWidget& window) override;

    // From the frame the window manager last told (before taking the window
    // in, or as it does) and the available area of its screen. Empty until
    // a frame is told, and where the window is not in the maximized state.
    std::optional<QRect> MaximizedGeometry(QWidget& window) const override;
    // WM_STATE is on the window.
    bool Managed(QWidget& window) const override;
    // True once the window manager has framed the window (FramedBy), or
    // where no window manager says what it is and sets no WM_STATE.
    bool Framed(QWidget& window) const override;
    // PlacedBy, read from the X server.
    bool Placed(QWidget& window) const override;
    // A window manager's plain state says nothing of a tile (Placed tells
    // the X11 window's place).
    bool Tiled(QWidget&) const override { return false; }
    // Where the window manager has framed the window and left it running
    // past the screen's edge unmaximized (AskForTheWorkArea): asks once for
    // the geometry the available area less the frame gives it (a window of
    // a fixed size, Maximizes, at that fixed size).
    bool KeepOnScreen(QWidget& window) override;
    bool FitAgain(QWidget& window);
    // The size hints fix the window's size, where the window manager keeps a
    // fixed-size window maximized.
    void FixSize(QMainWindow& window) const override;

private:
    xcb_connection_t* c_;
    std::string name_;
    bool extentsListed_ = false;
    bool maximizes_ = true;
    bool requestsFrameExtents_ = false;
    bool extentsAskedBeforeMapping_ = false;
    bool workAreaAsked_ = false;
    // What KeepOnScreen asked for: the size, and the window's place and size
    // in device pixels (the place -1, -1 where it asked for none); and
    // whether it asked again (FitAgain).
    QSize sizeAsked_;
    QRect askedDevice_;
    bool fitAgainAsked_ = false;
    QRect mappedAt_;
    class CEventWatch;
    std::unique_ptr<CEventWatch> watch_;
};

// The X11 window system on the toolkit's X connection; empty where the
// toolkit has none, or in a build without the xcb headers (NoX11WindowSystem.cpp).
std::unique_ptr<IWindowSystem> MakeX11WindowSystem();
