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

namespace verbolandia {

class CVerbolandiaView;
class IStartUpTrace;

// The window system's events about the main window that the toolkit sends no
// event of its own for, or sends only later.
enum class EWindowSystemChange {
    FrameTold,    // the frame the window manager gives the window told or changed
    StateChanged, // the window manager's state of the window set or changed
    Configured,   // the window was given a size or place
};

// What the window system has said of the window, as the rule of
// CSizeSettleWatch reads it.
struct CWindowSystemSaid {
    // Ready to say where the window stands, or it never will (the watch's
    // "ready"; on X11 the window manager has framed the window).
    bool framed = true;
    // The window is placed (the watch's "placed"); false where that cannot
    // be told.
    bool placed = false;
    // The request for the maximized state was answered with a place of the
    // window system's own choosing, which it keeps (the watch's "tiled").
    bool tiled = false;
};

// What showing the window asks of the start-up (CStartUp): the Menu's
// picture, made before the window is exposed.
class IStartUpPicture {
public:
    virtual ~IStartUpPicture() = default;
    // Showing is about to wait for the window system's first size: the Menu
    // is drawn for the size the view has now, on a thread, meanwhile.
    virtual void DrawAhead() = 0;
    // The window is not yet exposed: the Menu's cold work is done unseen at
    // the size the view has now (taking what was drawn ahead for it),
    // unless the window system has foretold a size already or the size has
    // settled.
    virtual void PrepareUnseen() = 0;
};

// What the main window's start-up asks of the window system it runs on, in
// the order it asks: prepare the window before it is mapped, show it, tell
// the settle watch what the window system has said, fix the size once the
// game is laid out. One implementation per window system (X11WindowSystem,
// WaylandWindowSystem, and PlainWindowSystem for a platform that tells
// nothing, as the tests' offscreen one), chosen once at start by
// MakeWindowSystem (WindowSystemChoice.h); nothing else in the program asks
// which window system runs. Each implementation decides how its window is
// shown: maximized or at a fixed size, and whether the Menu is drawn ahead
// while showing waits.
//
// The window is to stay at one size once laid out: a new size ends the game.
// Said and MaximizedGeometry are cheap enough to ask at every change of the
// window before its size settles (CSizeSettleWatch).
class IWindowSystem {
public:
    virtual ~IWindowSystem() = default;

    // Who draws the main window's caption (CaptionChoice.h); may ask the
    // window system, within a bound. Asked once, as the window is made.
    virtual ECaptionDrawer CaptionDrawer() const = 0;
    // Before the window is mapped: its flags, its native window and the
    // hints of what the window may do, and where the window system offers
    // it, the question which size it will give the window, maximized, whose
    // answer is told as FrameTold and read by MaximizedGeometry; nothing
    // waits for it. Then changed is told, on the thread of the toolkit's
    // events, each event of the window system about window that can change
    // where it stands. mappedAt: the geometry the window will ask for, in
    // the toolkit's pixels.
    virtual void Prepare(QMainWindow& window, const QRect& mappedAt,
                         std::function<void(EWindowSystemChange)> changed) = 0;
    // Shows the window, at the geometry it has, in the way this window
    // system keeps it at one size, and asks picture for the Menu's picture
    // where that gains time. The steps of its own go to trace.
    virtual void Show(QMainWindow& window, IStartUpPicture& picture, IStartUpTrace& trace) = 0;

    // What the window system has said of window so far.
    virtual CWindowSystemSaid Said(QWidget& window) const = 0;
    // The window's geometry, in the toolkit's pixels, once the window system
    // has maximized it, as far as it is told before that; empty until then,
    // and where nothing tells it.
    virtual std::optional<QRect> MaximizedGeometry(QWidget& window) const = 0;
    // Where the window has been left running past the screen's edge: asks
    // once for a size within the available area. True when it asked.
    virtual bool KeepOnScreen(QWidget& window) = 0;
    // Once the game is laid out: the window's size fixed, as far as the
    // window system lets a fixed size stay maximized.
    virtual void FixSize(QMainWindow& window) = 0;
};

// Once the toolkit's events have been read: picture's PrepareUnseen, if the
// window is then not yet exposed. Where showing does not wait for the
// window system's size (X11), the window manager may take a while to
// answer, and the Menu's cold work (its fonts, the session font's choice)
// is done meanwhile at the size the window was mapped at, so that the
// picture at the exposure only lays the Menu out again.
void PrepareOnceTheEventsAreRead(QWidget& window, IStartUpPicture& picture);

} // namespace verbolandia
