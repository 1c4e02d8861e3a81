// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>

namespace verbolandia {

// Who draws the main window's caption: the window system (an X11 window
// manager, or a Wayland compositor that decorates every window), or the
// game itself, as a strip above the menu bar (CCaptionStrip).
enum class ECaptionDrawer { WindowSystem, Game };

// What a Wayland compositor said when a toplevel asked to draw its own
// decorations (xdg-decoration, mode client_side).
enum class EDecorationAnswer {
    // The compositor offers no xdg-decoration: it draws no decorations on
    // any window (Mutter, Weston).
    NoProtocol,
    // It lets the window decorate itself (KWin).
    ClientSide,
    // It insists on drawing them (sway, tiling compositors in general).
    ServerSide,
    // No connection, or no answer within the bound.
    NoAnswer,
};

// The rule on Wayland, from the compositor's answer alone. The game wants a
// caption with no button and no action that changes the window's size. The
// window is frameless, so that the toolkit draws none of its own (Qt 6.4
// always gives its own minimize, maximize and close) and asks the
// compositor for none. The game then draws the strip, unless the compositor
// answers that it decorates even a window that asks to decorate itself:
// there its title bar (which has no buttons on the compositors that do so)
// is the caption, and a second would stand under it. A compositor that
// cannot be asked, or does not answer, gets the strip: a window with no
// caption at all is the worse fault. On X11 the window manager draws the
// caption, told by CX11WindowSystem what to leave out; on a platform that
// tells nothing (the tests' offscreen one), nothing draws one.
ECaptionDrawer ChooseCaptionDrawer(EDecorationAnswer answer);

// Asks the toolkit's Wayland compositor what it does with a toplevel that
// asks to draw its own decorations: a toplevel that is never given a buffer,
// and so never appears, is made, asked and destroyed. The question goes on
// the toolkit's own connection, on an event queue of its own: a compositor
// may do costly work for every new client (KWin reads the client's whole
// program file, whose cost grows with its size), and the recordings make
// this program large. Takes two round trips; gives up after the bound.
// Needs a QGuiApplication on the Wayland platform (CWaylandWindowSystem).
EDecorationAnswer AskCompositorAboutDecoration(std::chrono::milliseconds bound);

} // namespace verbolandia
