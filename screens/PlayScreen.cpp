// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayScreen.h"

#include "PaintSet.h"
#include "ScreenLayout.h"
#include "SessionFont.h"

#include "game/GameSession.h"
#include "game/WordTable.h"
#include "platform/DrawingSurface.h"

#include <cstdio>

namespace verbolandia {

// Paints the Play screen from a session it only reads. DrawPlayPage blackens the page and has
// DrawPointsHeader add the header; DrawPlayWord then puts the ovals and words on the caller's
// surface. The page must come first, because its fill covers the whole client rectangle and would
// wipe out a word already drawn.
const char* const pointsHeaderLabel = "Points:";

namespace {
constexpr unsigned centred = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
}

void DrawPointsHeader(QPaintDevice& clientArea, const CScreenLayout& layout, const CPaintSet& paints,
                      const CGameSession& session)
{
    CDrawingSurface surface(clientArea);
    // The text background is transparent, so without this fill the old digits would show through
    // the new ones.
    surface.FillRect(layout.pointsValueBox, paints.blackBrush);
    // Smoothed text drawn again over itself grows heavier at its edges; the
    // label and the name are erased too, so that after a wrong answer only
    // the number changes. They stand on the black page and nothing else.
    surface.FillRect(layout.pointsLabelBox, paints.blackBrush);
    surface.FillRect(layout.categoryNameBox, paints.blackBrush);
    surface.SetBkModeTransparent();

    char points[16];
    // One digit is padded to two places, so 5 becomes " 5"; even the longest 32-bit int takes 11
    // characters and fits.
    std::snprintf(points, sizeof points, "%2i", static_cast<int>(session.pointsOnOffer));
    surface.SetTextColor(paints.pointsValueText);
    surface.SelectFont(&layout.pointsFont);
    surface.DrawTextWithin(points, layout.pointsValueBox, DT_VCENTER | DT_SINGLELINE);
    surface.SetTextColor(paints.pointsLabelText);
    surface.DrawTextWithin(pointsHeaderLabel, layout.pointsLabelBox, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);

    surface.SetTextColor(paints.categoryNameText);
    surface.DrawTextWithin(CWordTable::CategoryName(session.category), layout.categoryNameBox, centred);
}

void DrawPlayPage(CDrawingSurface& surface, QPaintDevice& clientArea, const CScreenLayout& layout,
                  const CPaintSet& paints, const CGameSession& session)
{
    surface.FillRect(layout.clientRect, paints.blackBrush);
    DrawPointsHeader(clientArea, layout, paints, session);
}

void DrawPlayWord(CDrawingSurface& surface, const CScreenLayout& layout, const CPaintSet& paints,
                  const CSessionFont& sessionFont, const CGameSession& session)
{
    const Rect* ovals[CWordTable::columnsPerRow] = {&layout.spanishOval, &layout.choiceOvals[0],
                                                    &layout.choiceOvals[1], &layout.choiceOvals[2]};
    for (int i = 0; i < CWordTable::columnsPerRow; ++i) {
        // The position is i and the colour is c: a colourOrder starting with 2 paints the Spanish
        // oval spring green.
        const int c = session.colourOrder[i];
        surface.SelectBrush(paints.playBrushes[c]);
        surface.SelectPen(paints.playPens[c]);
        surface.Ellipse(*ovals[i]);
    }

    surface.SelectFont(&sessionFont.font);
    surface.SetTextColor(paints.playWordText);
    const int row = session.CurrentWordRow();
    // The line's height limits its width, since an oval narrows away from its middle: in an oval
    // 400 wide and 200 high, text 120 high gets about 320.
    const int height = sessionFont.font.Request().height;
    surface.DrawTextWithin(CWordTable::Word(session.category, row, 0), layout.spanishOval, centred,
                           OvalTextWidth(layout.spanishOval, height));
    // Column 0 is the Spanish word; choiceOrder[p] is the column shown in oval p, so 3 at p = 0
    // puts column 3 in the top oval.
    for (int p = 0; p < CWordTable::choiceCount; ++p)
        surface.DrawTextWithin(CWordTable::Word(session.category, row, session.choiceOrder[p]),
                               layout.choiceOvals[p], centred, OvalTextWidth(layout.choiceOvals[p], height));
}

} // namespace verbolandia
