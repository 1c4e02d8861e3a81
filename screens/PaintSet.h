// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/WordTable.h"
#include "platform/DrawingSurface.h"
#include "platform/Geometry.h"

namespace verbolandia {

// The brushes, pens and text colours of every screen, made when the view is
// made. Each oval is drawn with the brush and the pen of one index, so its
// outline has the colour of its fill and shows no border.
struct CPaintSet {
    static constexpr int penWidth = 2;

    CBrush blackBrush{RGB(0, 0, 0)};
    CBrush ivoryBrush{RGB(248, 244, 202)};
    CBrush paleGreenBrush{RGB(214, 240, 214)};
    CPen redPen{RGB(255, 0, 0), penWidth};

    // Orange, cyan, spring green, yellow: one for each oval of a Play word, the
    // Spanish word and its choices.
    CBrush playBrushes[CWordTable::columnsPerRow];
    CPen playPens[CWordTable::columnsPerRow];
    // TOOLS, MONTHS, IN THE CITY, CAR PARTS, ENGINEERING, IN A DAY.
    CBrush categoryBrushes[CWordTable::categoryCount];
    CPen categoryPens[CWordTable::categoryCount];

    static constexpr COLORREF playColours[CWordTable::columnsPerRow] = {RGB(255, 128, 64), RGB(0, 255, 255),
                                                                        RGB(0, 255, 128), RGB(255, 255, 0)};
    static constexpr COLORREF categoryColours[CWordTable::categoryCount] = {RGB(255, 255, 0),  RGB(255, 200, 200),
                                                                            RGB(0, 255, 255),  RGB(192, 255, 0),
                                                                            RGB(255, 128, 64), RGB(192, 192, 192)};

    // Menu screen. The title and the help text are black whichever routine
    // opened the surface and whatever it drew before.
    COLORREF menuTitleText = RGB(0, 0, 0);
    COLORREF helpText = RGB(0, 0, 0);
    // The names in the category ovals, indexed like categoryColours: each
    // stands out from its own oval.
    COLORREF categoryOvalText[CWordTable::categoryCount] = {RGB(255, 0, 255), RGB(32, 160, 0),  RGB(192, 0, 64),
                                                            RGB(255, 0, 0),   RGB(96, 32, 255), RGB(255, 128, 0)};
    // Light grey, so the session font's name stays in the background.
    COLORREF faceNameText = RGB(228, 228, 228);
    COLORREF scoreLineText = RGB(240, 0, 160);

    // Play screen: the header, then the Spanish word and the three choices.
    COLORREF pointsValueText = RGB(255, 255, 0);
    // The label stands just left of the number and reads as one with it.
    COLORREF pointsLabelText = pointsValueText;
    COLORREF categoryNameText = RGB(0, 255, 255);
    COLORREF playWordText = RGB(0, 0, 180);

    // Instructions screen.
    COLORREF instructionsText = RGB(0, 0, 0);
    COLORREF pageNumberText = RGB(200, 0, 0);

    CPaintSet();
};

} // namespace verbolandia
