// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

class QImage;

namespace verbolandia {

class CBackBuffer;
class CFontObject;
class CGameSession;
class CInputQueue;
class CInstructionsPager;
class CViewStartUp;
struct CMenuFonts;
struct CPageBuffer;
struct CPrintJobState;
struct CScreenLayout;
struct CSessionFont;
struct CViewState;

// What a view's run has laid out, chosen and drawn, read-only: for the
// window that holds the view, the accessibility layer, tests and
// benchmarks. Before the first paint nothing is laid out and these hold
// their initial values.
class CViewReadout {
public:
    CViewReadout(const CViewState& state, const CBackBuffer& backBuffer, const CInstructionsPager& pager,
                 const CViewStartUp& startUp, const CInputQueue& input)
        : state_(state), backBuffer_(backBuffer), pager_(pager), startUp_(startUp), input_(input)
    {
    }

    const CGameSession& Session() const;
    // The title the paint routine set last.
    const std::string& WindowTitle() const;
    // The client area as currently shown.
    const QImage& BackBuffer() const;

    // The layout's layoutDone: the run is laid out, and its size fixed.
    bool LayoutDone() const;
    const CScreenLayout& Layout() const;
    const CSessionFont& SessionFont() const;
    // The Menu's fonts and text boxes of its last draw.
    const CMenuFonts& MenuFonts() const;
    // The Instructions as paginated for the screen, in their body font, and
    // the page shown (from 1).
    const CPageBuffer& ScreenPages() const;
    const CFontObject& BodyFont() const;
    int CurrentPage() const;
    // What the last print job paginated.
    const CPrintJobState& LastPrintJob() const;

    // How many whole screens have been drawn into the back buffer. A paint
    // that finds nothing changed since the last one shows the buffer again
    // without drawing.
    int WholeScreenDraws() const;
    // How many Instructions pages were shown from those drawn ahead.
    int PagesShownDrawnAhead() const;

    // Whether presses and keys act: the run is laid out and the game has
    // begun. Before, there is no layout to hit, or the screen is a picture
    // shown while the window's size settles; once ending, nothing acts.
    bool AcceptsInput() const;
    // A handler waits for its sound to end; what arrives meanwhile is held.
    bool WaitingForSound() const;

private:
    const CViewState& state_;
    const CBackBuffer& backBuffer_;
    const CInstructionsPager& pager_;
    const CViewStartUp& startUp_;
    const CInputQueue& input_;
};

} // namespace verbolandia
