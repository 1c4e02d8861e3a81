// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PageBuffer.h"
#include "platform/Geometry.h"

class CDrawingSurface;
class CBrush;
class CFontObject;

// What the Instructions screen draws with; the view's layout and palette own them.
struct InstructionsScreenResources {
    Rect clientRect;
    const CBrush* paleGreenBrush = nullptr;
    const CFontObject* bodyFont = nullptr;
    const CFontObject* headingFont = nullptr;
    const CFontObject* pageNumberFont = nullptr;
    Rect pageNumberBox;
    // The page's lines are drawn in textColour, and the surface is left with
    // it; the page number alone is drawn in pageNumberColour.
    COLORREF textColour = 0;
    COLORREF pageNumberColour = 0;
};

// Draws page currentPage (from 1) of screenPages on a surface of the client area.
void DrawInstructionsPage(CDrawingSurface& surface, const InstructionsScreenResources& resources,
                          const CPageBuffer& screenPages, int currentPage);

// The lines of page `page` (from 0) of pages, line i with its top-left corner
// at (x, top + i * pages.lineHeight): a line that starts with "[" is a heading,
// drawn without its first character in headingFont, every other line in
// bodyFont. bodyFont is left selected. A page outside the buffer draws nothing.
// The screen and the printer lay their pages out alike and share this.
void DrawPageLines(CDrawingSurface& surface, const CPageBuffer& pages, int page, int x, int top,
                   const CFontObject* bodyFont, const CFontObject* headingFont);
