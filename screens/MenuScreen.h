// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DrawingSurface.h"

#include <string>

class CGameSession;
struct CPaintSet;
struct CScreenLayout;
struct CSessionFont;

// The Menu screen's own fonts, remade at every Menu draw.
struct CMenuFonts {
    CFontObject menuTitleFont;
    CFontObject helpFont;
    CFontObject scoreLineFont;
};

extern const char* const menuTitleText;
extern const char* const menuHelpText;

// Where the Menu's title, help text and score line stand, from the extent of
// a "W" in each of their fonts: the Menu draws its texts in these boxes, and
// whatever tells where those texts are reads them from here.
struct CMenuTextBoxes {
    Rect title;
    Rect help;
    Rect scoreLine;
};
CMenuTextBoxes MenuTextBoxes(int W, int H, Extent title, Extent help, Extent score);
// The Menu's own fonts for a client H pixels high.
void CreateMenuFonts(int H, CMenuFonts& fonts);

// "Total Score is:", "  For:", " Categories.  ", then the average once a
// category is complete and the Home hint once the game is over. Numbers are
// padded to six characters so the line keeps its width as the score grows.
std::string BuildScoreLine(int totalScore, int categoriesPlayed, int averageScore);
std::string BuildScoreLine(const CGameSession& session);

// Paints the whole client area. Changes no game state; the introduction
// sound is the paint routine's business, not this one's.
void DrawMenuScreen(CDrawingSurface& surface, const CScreenLayout& layout, const CPaintSet& paints,
                    const CSessionFont& sessionFont, const CGameSession& session, CMenuFonts& fonts);
