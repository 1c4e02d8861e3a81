#include "InstructionsScreen.h"

#include "platform/DrawingSurface.h"

#include <string>

namespace {
constexpr COLORREF textBlack = RGB(0, 0, 0);
constexpr COLORREF pageNumberRed = RGB(200, 0, 0);
}

void DrawInstructionsPage(CDrawingSurface& surface, const InstructionsScreenResources& resources,
                          const CPageBuffer& screenPages, int currentPage)
{
    const int W = resources.clientRect.right;
    const int H = resources.clientRect.bottom;

    surface.SetTextColor(textBlack);
    surface.FillRect(resources.clientRect, *resources.paleGreenBrush);
    surface.SetBkModeTransparent();
    surface.SelectFont(resources.bodyFont);

    const int k = currentPage - 1;
    // A page number outside the buffer draws no lines rather than reading
    // past the pages; the number still shows what was asked for.
    if (k >= 0 && static_cast<std::size_t>(k) < screenPages.pages.size()) {
        const int x = W / 34;
        const int top = H / 34;
        const int lastLine = screenPages.pages[static_cast<std::size_t>(k)].lastLine;
        for (int i = 0; i <= lastLine; ++i) {
            const std::string& s = screenPages.Line(k, i);
            const int y = top + i * screenPages.lineHeight;
            if (!s.empty() && s.front() == '[') {
                surface.SelectFont(resources.headingFont);
                surface.TextOut(x, y, std::string_view(s).substr(1));
                surface.SelectFont(resources.bodyFont);
            } else if (!s.empty()) {
                surface.TextOut(x, y, s);
            }
        }
    }

    surface.SetTextColor(pageNumberRed);
    const std::string number = std::to_string(currentPage);
    surface.SelectFont(resources.pageNumberFont);
    surface.DrawText(number, resources.pageNumberBox, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    surface.SetTextColor(textBlack);
}

int NextInstructionsPage(int currentPage, int pageCount)
{
    const int next = currentPage + 1;
    return next > pageCount ? 1 : next;
}

int PreviousInstructionsPage(int currentPage, int pageCount)
{
    const int previous = currentPage - 1;
    return previous < 1 ? pageCount : previous;
}
