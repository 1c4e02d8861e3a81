// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PageBuffer.h"
#include "platform/Geometry.h"

#include <string_view>
#include <vector>

namespace verbolandia {

class CDrawingSurface;
class CBrush;
class CFontObject;

// What the Instructions screen draws with; the view's layout and palette own them.
struct InstructionsScreenResources {
    Rect clientRect;
    // The first line's top-left corner.
    int textLeft = 0;
    int textTop = 0;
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

// One line of a page where it is drawn: its text (a heading without its
// marker), its top-left corner, and whether it is a heading.
struct CPageLine {
    std::string_view text;
    int x = 0;
    int y = 0;
    bool heading = false;
};
// The lines of page `page` (from 0) of pages, line i with its top-left corner
// at (x, top + i * pages.lineHeight); empty lines are left out, and a page
// outside the buffer has none. The drawing of a page and whatever tells
// where its lines stand both read them here.
std::vector<CPageLine> PageLines(const CPageBuffer& pages, int page, int x, int top);

// The lines of page `page` as PageLines places them: a heading in
// headingFont, every other line in bodyFont. bodyFont is left selected. The
// screen and the printer lay their pages out alike and share this. With a
// right edge beyond x, a line too wide to end before it is drawn in its
// font at the largest height that does (CDrawingSurface::TextOutWithin).
void DrawPageLines(CDrawingSurface& surface, const CPageBuffer& pages, int page, int x, int top,
                   const CFontObject* bodyFont, const CFontObject* headingFont, int right = 0);

} // namespace verbolandia
