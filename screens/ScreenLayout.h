// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/WordTable.h"
#include "platform/DrawingSurface.h"
#include "platform/Geometry.h"

#include <string>

namespace verbolandia {

// Where everything on the Menu and Play screens stands, and the fonts fixed
// at the first paint. Made once per run from the client size: the window may
// not change size afterwards, so nothing here is ever recomputed.
struct CScreenLayout {
    Rect clientRect;
    Rect laidOutRect;
    bool layoutDone = false;

    Rect categoryOvals[CWordTable::categoryCount];
    Rect spanishOval;
    Rect choiceOvals[CWordTable::choiceCount];
    Rect pointsLabelBox;
    Rect pointsValueBox;
    Rect categoryNameBox;
    Rect pageNumberBox;
    // The band the points header draws in (its three boxes), and the part of
    // it that reads "Points:" and the number.
    Rect pointsHeaderBand;
    Rect pointsTextBox;
    // The top-left corner of the Instructions' first line; the lines follow
    // one pagination line height apart.
    int pageTextLeft = 0;
    int pageTextTop = 0;
    // Where the session font's name stands at the top right of the Menu: its
    // left and top are fixed; its right and bottom are those of the name as
    // drawn in faceNameFont (PlaceFaceName).
    Rect faceNameBox;

    CFontObject faceNameFont;
    CFontObject pointsFont;
    CFontObject headingFont;
    CFontObject pageNumberFont;

    // Every quotient is taken on its own and drops its remainder: joining two
    // of them would move an edge by a pixel, and the hit tests and the pixel
    // reads of the answer column rely on the edges computed so.
    void ComputeRectangles(int W, int H);
    void MakeFixedFonts(int H);
    // Measures faceName in faceNameFont on surface, once the font is chosen.
    void PlaceFaceName(CDrawingSurface& surface, const std::string& faceName);

    // The column of the three choice ovals, from the top of the first to the
    // bottom of the last; a wrong answer must land inside it.
    Rect AnswerColumn() const;
};

// How wide a line of text textHeight high may be inside the oval bounded by
// oval, centred on it: the oval's width where the line's top and bottom meet
// its outline.
int OvalTextWidth(const Rect& oval, int textHeight);

// Edges count: the category, Spanish and choice ovals are hit by their whole
// bounding rectangle, borders included.
constexpr bool ContainsInclusive(const Rect& r, int x, int y)
{
    return r.left <= x && x <= r.right && r.top <= y && y <= r.bottom;
}

// Edges do not count; used for the answer column only.
constexpr bool ContainsStrict(const Rect& r, int x, int y)
{
    return r.left < x && x < r.right && r.top < y && y < r.bottom;
}

} // namespace verbolandia
