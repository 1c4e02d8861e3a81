// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstructionsScreen.h"

#include "InstructionText.h"

#include "platform/DrawingSurface.h"

#include <string>

namespace verbolandia {

// Paints one page of paginated text: the background first, then the page's lines, then its number
// in a separate box and colour. DrawInstructionsPage turns the page number, counted from 1, into
// the index from 0 that the other functions take. DrawPageLines gets every position from PageLines
// and itself chooses only the font and how each line is put out.
void DrawInstructionsPage(CDrawingSurface& surface, const InstructionsScreenResources& resources,
                          const CPageBuffer& screenPages, int currentPage)
{
    surface.SetTextColor(resources.textColour);
    surface.FillRect(resources.clientRect, *resources.paleGreenBrush);
    // Glyphs go straight onto the fill; an opaque background mode would paint a box behind them.
    surface.SetBkModeTransparent();
    // A page number outside the buffer draws no lines rather than reading
    // past the pages; the number still shows what was asked for.
    // A line stands between margins as wide as the one on its left.
    DrawPageLines(surface, screenPages, currentPage - 1, resources.textLeft, resources.textTop, resources.bodyFont,
                  resources.headingFont, resources.clientRect.right - resources.textLeft);

    surface.SetTextColor(resources.pageNumberColour);
    const std::string number = std::to_string(currentPage);
    surface.SelectFont(resources.pageNumberFont);
    surface.DrawText(number, resources.pageNumberBox, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    surface.SetTextColor(resources.textColour);
}

// The texts are views into the strings of pages, so the result holds only while that buffer stays
// unchanged.
std::vector<CPageLine> PageLines(const CPageBuffer& pages, int page, int x, int top)
{
    std::vector<CPageLine> lines;
    if (page < 0 || static_cast<std::size_t>(page) >= pages.pages.size())
        return lines;
    const int lastLine = pages.pages[static_cast<std::size_t>(page)].lastLine;
    for (int i = 0; i <= lastLine; ++i) {
        std::string_view s = pages.Line(page, i);
        if (s.empty())
            continue;
        CPageLine line{s, x, top + i * pages.lineHeight, CInstructionLines::StartsHeading(s)};
        if (line.heading)
            line.text.remove_prefix(1);
        lines.push_back(line);
    }
    return lines;
}

void DrawPageLines(CDrawingSurface& surface, const CPageBuffer& pages, int page, int x, int top,
                   const CFontObject* bodyFont, const CFontObject* headingFont, int right)
{
    const auto draw = [&](const CPageLine& line) {
        // The default right of 0 never exceeds a non-negative x, so a caller that passes no edge
        // gets plain output.
        if (right > line.x)
            surface.TextOutWithin(line.x, line.y, line.text, right);
        else
            surface.TextOut(line.x, line.y, line.text);
    };
    surface.SelectFont(bodyFont);
    for (const CPageLine& line : PageLines(pages, page, x, top)) {
        if (line.heading) {
            surface.SelectFont(headingFont);
            draw(line);
            surface.SelectFont(bodyFont);
        } else {
            draw(line);
        }
    }
}

} // namespace verbolandia
