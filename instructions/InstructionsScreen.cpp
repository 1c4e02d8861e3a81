// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstructionsScreen.h"

#include "platform/DrawingSurface.h"

#include <string>

// Paints one page of the paginated instructions: the background first, then the lines over it,
// then the page number in its own colour and font. The page number counts from 1 and becomes an
// index from 0 on its way to DrawPageLines, which places each stored line by its index and changes
// font for headings. The text colour is put back at the end, while the page number's font stays
// selected.
void DrawInstructionsPage(CDrawingSurface& surface, const InstructionsScreenResources& resources,
                          const CPageBuffer& screenPages, int currentPage)
{
    const int W = resources.clientRect.right;
    const int H = resources.clientRect.bottom;

    surface.SetTextColor(resources.textColour);
    surface.FillRect(resources.clientRect, *resources.paleGreenBrush);
    surface.SetBkModeTransparent();
    // A page number outside the buffer draws no lines rather than reading
    // past the pages; the number still shows what was asked for.
    DrawPageLines(surface, screenPages, currentPage - 1, W / 34, H / 34, resources.bodyFont,
                  resources.headingFont);

    surface.SetTextColor(resources.pageNumberColour);
    const std::string number = std::to_string(currentPage);
    surface.SelectFont(resources.pageNumberFont);
    surface.DrawText(number, resources.pageNumberBox, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    surface.SetTextColor(resources.textColour);
}

void DrawPageLines(CDrawingSurface& surface, const CPageBuffer& pages, int page, int x, int top,
                   const CFontObject* bodyFont, const CFontObject* headingFont)
{
    // Selected before the range check, so bodyFont is left selected even when the page does not
    // exist.
    surface.SelectFont(bodyFont);
    if (page < 0 || static_cast<std::size_t>(page) >= pages.pages.size())
        return;
    const int lastLine = pages.pages[static_cast<std::size_t>(page)].lastLine;
    for (int i = 0; i <= lastLine; ++i) {
        const std::string& s = pages.Line(page, i);
        const int y = top + i * pages.lineHeight;
        if (!s.empty() && s.front() == '[') {
            surface.SelectFont(headingFont);
            surface.TextOut(x, y, std::string_view(s).substr(1));
            surface.SelectFont(bodyFont);
        } else if (!s.empty()) {
            surface.TextOut(x, y, s);
        }
    }
}
