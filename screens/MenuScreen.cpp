// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuScreen.h"

#include "PaintSet.h"
#include "ScreenLayout.h"
#include "SessionFont.h"

#include "game/GameSession.h"
#include "game/WordTable.h"
#include "platform/FontRequest.h"

#include <cstdio>

namespace verbolandia {

// Measures, words and paints the Menu. MakeMenuFonts sizes three fonts from the client height and
// stores the text boxes measured in them; DrawMenuScreen paints with those fonts and boxes, so
// MakeMenuFonts must have run for the same client first. The score line is built anew from the
// session at each draw.
const char* const menuTitleText = "VERBOLANDIA";
const char* const menuHelpText = "Click on one of the six category buttons to select the words you wish to play. "
                                 "To Print instructions, press Ctrl and P. "
                                 "To view instructions, press F1. To Exit, press Alt and F4.";

namespace {

// The 6 is a least width, not a limit: 42 becomes four spaces and "42", while a seven-digit number
// comes out whole. With a 32-bit int the text has at most 11 characters, sign included, so it fits
// the buffer with its terminator.
std::string Padded(int value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%6i", value);
    return text;
}

} // namespace

// Stacks the title down from the top edge, and the help box and then the score line up from the
// bottom. With W 800, H 600, title.cy 24, help 14 by 16 and score.cy 20, the title runs from 8 to
// 32, the help box is 56, 560, 744, 592 and the score line runs from 535 to 555.
CMenuTextBoxes MenuTextBoxes(int W, int H, Extent title, Extent help, Extent score)
{
    CMenuTextBoxes boxes;
    boxes.title = {0, title.cy / 3, W, title.cy / 3 + title.cy};
    const int helpBottom = H - help.cy / 2;
    boxes.help = {4 * help.cx, helpBottom - 2 * help.cy, W - 4 * help.cx, helpBottom};
    const int scoreBottom = boxes.help.top - score.cy / 4;
    boxes.scoreLine = {0, scoreBottom - score.cy, W, scoreBottom};
    return boxes;
}

void MakeMenuFonts(CDrawingSurface& surface, const Rect& clientRect, CMenuFonts& fonts)
{
    const int H = clientRect.bottom;
    // The sizes follow the height alone and are cut to whole numbers: a client 1080 high gives 38,
    // 27 and 33.
    fonts.menuTitleFont.Create(FixedFont(FixedFace::ArialBold, H / 28));
    fonts.helpFont.Create(FixedFont(FixedFace::Arial, H / 39));
    fonts.scoreLineFont.Create(FixedFont(FixedFace::Arial, H / 32));
    // The font must be selected before the measuring, which uses the surface's current one. The
    // last font measured stays selected, so drawing code has to select its own.
    const auto extentIn = [&surface](const CFontObject& font) {
        surface.SelectFont(&font);
        return surface.GetTextExtent("W");
    };
    const Extent title = extentIn(fonts.menuTitleFont);
    const Extent score = extentIn(fonts.scoreLineFont);
    const Extent help = extentIn(fonts.helpFont);
    fonts.boxes = MenuTextBoxes(clientRect.right, H, title, help, score);
}

std::string BuildScoreLine(int totalScore, int categoriesPlayed, int averageScore)
{
    std::string line = "Total Score is:" + Padded(totalScore);
    line += "  For:" + Padded(categoriesPlayed);
    line += " Categories.  ";
    // With no category complete, the average is left out instead of being shown as 0.
    if (categoriesPlayed > 0)
        line += "Average is:" + Padded(averageScore) + " (out of 20).";
    if (categoriesPlayed >= CWordTable::categoryCount)
        line += "  To play again, press the Home key.";
    return line;
}

std::string BuildScoreLine(const CGameSession& session)
{
    // The average is undefined before the first category is complete.
    const int average = session.categoriesPlayed > 0 ? session.AverageScore() : 0;
    return BuildScoreLine(session.totalScore, session.categoriesPlayed, average);
}

void DrawMenuScreen(CDrawingSurface& surface, const CScreenLayout& layout, const CPaintSet& paints,
                    const CSessionFont& sessionFont, const CGameSession& session, const CMenuFonts& fonts)
{
    const CMenuTextBoxes& boxes = fonts.boxes;

    // The background comes first, as it covers the whole client area and would wipe out anything
    // drawn before it.
    surface.FillRect(layout.clientRect, paints.ivoryBrush);

    surface.SelectFont(&fonts.menuTitleFont);
    surface.SetBkModeTransparent();
    surface.SetTextColor(paints.menuTitleText);
    surface.DrawTextWithin(menuTitleText, boxes.title, DT_CENTER | DT_VCENTER | DT_SINGLELINE);

    surface.SelectFont(&fonts.helpFont);
    const Rect& helpBox = boxes.help;
    surface.SelectPen(paints.redPen);
    surface.SetTextColor(paints.helpText);
    surface.DrawTextWithin(menuHelpText, helpBox, DT_WORDBREAK);
    // The frame stands 4 units outside the box at the sides and 2 above and below, and the last
    // line returns to the starting corner to close it.
    surface.MoveTo(helpBox.left - 4, helpBox.top - 2);
    surface.LineTo(helpBox.right + 4, helpBox.top - 2);
    surface.LineTo(helpBox.right + 4, helpBox.bottom + 2);
    surface.LineTo(helpBox.left - 4, helpBox.bottom + 2);
    surface.LineTo(helpBox.left - 4, helpBox.top - 2);

    // Played categories are drawn here too; only the loop for the names skips them. Keeping the
    // names in a second loop lets the session font be selected once for them all.
    for (int k = 0; k < CWordTable::categoryCount; ++k) {
        surface.SelectBrush(paints.categoryBrushes[k]);
        surface.SelectPen(paints.categoryPens[k]);
        surface.Ellipse(layout.categoryOvals[k]);
    }

    // A category chosen in this game keeps its oval but loses its name.
    surface.SelectFont(&sessionFont.font);
    for (int k = 0; k < CWordTable::categoryCount; ++k) {
        if (session.played[k])
            continue;
        surface.SetTextColor(paints.categoryOvalText[k]);
        surface.DrawTextWithin(CWordTable::CategoryName(k), layout.categoryOvals[k],
                               DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                               OvalTextWidth(layout.categoryOvals[k], sessionFont.font.Request().height));
    }

    surface.SelectFont(&layout.faceNameFont);
    surface.SetTextColor(paints.faceNameText);
    // The name runs to the window's right edge at most.
    surface.TextOutWithin(layout.faceNameBox.left, layout.faceNameBox.top, sessionFont.sessionFaceName,
                          layout.clientRect.right);

    surface.SelectFont(&fonts.scoreLineFont);
    surface.SetTextColor(paints.scoreLineText);
    surface.DrawTextWithin(BuildScoreLine(session), boxes.scoreLine, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

} // namespace verbolandia
