// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DrawingSurface.h"

#include <string>

namespace verbolandia {

class CGameSession;
struct CPaintSet;
struct CScreenLayout;
struct CSessionFont;

extern const char* const menuTitleText;
extern const char* const menuHelpText;

// Where the Menu's title, help text and score line stand, from the extent of
// a "W" in each of their fonts.
struct CMenuTextBoxes {
    Rect title;
    Rect help;
    Rect scoreLine;
};
CMenuTextBoxes MenuTextBoxes(int W, int H, Extent title, Extent help, Extent score);

// The Menu screen's own fonts, remade before every Menu draw, and the boxes
// of its texts measured in them: the Menu draws its texts in these boxes, and
// whatever tells where those texts are reads them from here.
struct CMenuFonts {
    CFontObject menuTitleFont;
    CFontObject helpFont;
    CFontObject scoreLineFont;
    CMenuTextBoxes boxes;
};
// Remakes the Menu's fonts for the client clientRect and measures its boxes on surface.
void MakeMenuFonts(CDrawingSurface& surface, const Rect& clientRect, CMenuFonts& fonts);

// "Total Score is:", "  For:", " Categories.  ", then the average once a
// category is complete and the Home hint once the game is over. Numbers are
// padded to six characters so the line keeps its width as the score grows.
std::string BuildScoreLine(int totalScore, int categoriesPlayed, int averageScore);
std::string BuildScoreLine(const CGameSession& session);

// Paints the whole client area with the fonts and boxes MakeMenuFonts made.
// Only reads: the introduction sound is the paint routine's business.
void DrawMenuScreen(CDrawingSurface& surface, const CScreenLayout& layout, const CPaintSet& paints,
                    const CSessionFont& sessionFont, const CGameSession& session, const CMenuFonts& fonts);

} // namespace verbolandia
