// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CaptionChoice.h"

#include <QRect>

#include <functional>
#include <memory>
#include <optional>

class QMainWindow;
class QWidget;

// The window system's events about the main window that the toolkit sends no
// event of its own for, or sends only later.
enum class EWindowSystemChange {
    FrameTold,    // the frame the window manager gives the window told or changed
    StateChanged, // the window manager's state of the window set or changed
    Configured,   // the window was given a size or place
};

// What the program asks of the window system it runs on about its main
// window: what the window is told before it is mapped, when its size is the
// one it keeps, and what fixes that size once the game is laid out. One
// implementation per window system (X11WindowSystem, WaylandWindowSystem, and
// PlainWindowSystem for a platform that tells nothing, as the tests'
// offscreen one), chosen once at start by MakeWindowSystem
// (WindowSystemChoice.h); nothing else in the program asks which window
// system runs.
//
// The window is to stay at one size once laid out: a new size ends the game.
// Each query is cheap enough to ask at every change of the window before its
// size settles (CSizeSettleWatch).
class IWindowSystem {
public:
    virtual ~IWindowSystem() = default;

    // Who draws the main window's caption (ChooseCaptionDrawer's rule); may
    // ask the window system, within a bound.
    virtual ECaptionDrawer CaptionDrawer() const = 0;
    // Whether the main window is made frameless, so that the toolkit draws
    // no decorations of its own and the caption is the game's or the
    // window system's (CaptionChoice.h).
    virtual bool Frameless() const = 0;
    // Whether showing the window waits for the window system to size it (a
    // Wayland compositor's first configure): the view is then laid out at
    // the expected size before showing, and the Menu drawn for it meanwhile.
    virtual bool ShowWaitsForTheFirstSize() const = 0;
    // Whether the window system can maximize a window on request. Where it
    // cannot, the window is mapped at a fixed size (X11WindowSystem.h).
    virtual bool Maximizes() const = 0;

    // Before the window is mapped, on its native window: the hints of what
    // the window may do, and where the window system offers it, the question
    // which size it will give the window, maximized, whose answer is told as
    // FrameTold (Watch) and read by MaximizedGeometry; nothing waits for it.
    // mappedAt: the geometry the window asks for, in the toolkit's pixels.
    virtual void BeforeMapping(QWidget& window, const QRect& mappedAt) = 0;
    // Whether BeforeMapping asked the window system for the size.
    virtual bool FrameAskedBeforeMapping() const = 0;
    // Tells changed, on the thread of the toolkit's events, each event of
    // the window system about window that can change where it stands.
    virtual void Watch(QWidget& window, std::function<void(EWindowSystemChange)> changed) = 0;

    // The window's geometry, in the toolkit's pixels, once the window system
    // has maximized it, as far as it is told before that; empty until then,
    // and where nothing tells it.
    virtual std::optional<QRect> MaximizedGeometry(QWidget& window) const = 0;
    // Whether the window manager has taken the window in.
    virtual bool Managed(QWidget& window) const = 0;
    // True once the window system is ready to say where the window stands
    // (CSizeSettleWatch's "ready"), or where it never will.
    virtual bool Framed(QWidget& window) const = 0;
    // True where the window is placed (CSizeSettleWatch's "placed"). False
    // where that cannot be told.
    virtual bool Placed(QWidget& window) const = 0;
    // True where the window system has answered the request for the
    // maximized state with a place of its own choosing which it keeps
    // (CSizeSettleWatch's "tiled").
    virtual bool Tiled(QWidget& window) const = 0;
    // Where the window has been left running past the screen's edge: asks
    // once for a size within the available area. True when it asked.
    virtual bool KeepOnScreen(QWidget& window) = 0;
    // Once the game is laid out: the window's size fixed, as far as the
    // window system lets a fixed size stay maximized.
    virtual void FixSize(QMainWindow& window) const = 0;
};
