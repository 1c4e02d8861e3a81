// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/FontRequest.h"

namespace verbolandia {

namespace {

// The Menu sets the category ovals two to a row; the Play screen shows the
// choices in the right-hand column of the same grid, one to a row.
constexpr int ovalsPerRow = 2;
constexpr int ovalRows = CWordTable::categoryCount / ovalsPerRow;
static_assert(ovalRows * ovalsPerRow == CWordTable::categoryCount && ovalRows == CWordTable::choiceCount);

} // namespace

void CScreenLayout::ComputeRectangles(int W, int H)
{
    const int ovalHeight = (7 * H) / 32;
    const int rowStep = (12 * H) / 48;
    const int leftColumnLeft = W / 14;
    const int leftColumnRight = W / 2 - W / 28;
    const int rightColumnLeft = W / 28 + W / 2;
    const int rightColumnRight = (13 * W) / 14;

    int rowTop = H / 10;
    for (int row = 0; row < ovalRows; ++row) {
        categoryOvals[ovalsPerRow * row] = {leftColumnLeft, rowTop, leftColumnRight, rowTop + ovalHeight};
        categoryOvals[ovalsPerRow * row + 1] = {rightColumnLeft, rowTop, rightColumnRight, rowTop + ovalHeight};
        rowTop += rowStep;
    }

    // The Spanish word stands at the left of the middle choice.
    spanishOval = categoryOvals[2];
    for (int p = 0; p < CWordTable::choiceCount; ++p)
        choiceOvals[p] = categoryOvals[ovalsPerRow * p + 1];

    const int headerBottom = H / 16;
    const int labelRight = W / 99 + W / 7;
    pointsLabelBox = {W / 99, 1, labelRight, headerBottom};
    const int valueLeft = W / 130 + labelRight;
    pointsValueBox = {valueLeft, 1, valueLeft + W / 25, headerBottom};
    const int nameLeft = pointsValueBox.right + W / 100;
    categoryNameBox = {nameLeft, 1, W - nameLeft, headerBottom};
    pointsHeaderBand = {pointsLabelBox.left, pointsLabelBox.top, categoryNameBox.right, headerBottom};
    pointsTextBox = {pointsLabelBox.left, pointsLabelBox.top, pointsValueBox.right, headerBottom};

    pageNumberBox = {(W - 3) - H / 75, 0, W - 3, H / 50};
    pageTextLeft = W / 34;
    pageTextTop = H / 34;

    // The name is drawn from here, unclipped: a long one runs to the window's edge.
    faceNameBox.left = (11 * W) / 12;
    faceNameBox.top = 1;
}

void CScreenLayout::PlaceFaceName(CDrawingSurface& surface, const std::string& faceName)
{
    surface.SelectFont(&faceNameFont);
    const Extent extent = surface.GetTextExtent(faceName);
    faceNameBox.right = faceNameBox.left + extent.cx;
    faceNameBox.bottom = faceNameBox.top + extent.cy;
}

void CScreenLayout::MakeFixedFonts(int H)
{
    faceNameFont.Create(FixedFont(FixedFace::Arial, H / 53));
    pointsFont.Create(FixedFont(FixedFace::ArialBold, H / 23));
    headingFont.Create(FixedFont(FixedFace::ArialBold, (2 * H) / 39, FW_DONTCARE, true));
    pageNumberFont.Create(FixedFont(FixedFace::ArialBold, H / 46));
}

Rect CScreenLayout::AnswerColumn() const
{
    const Rect& first = choiceOvals[0];
    return {first.left, first.top, first.right, choiceOvals[CWordTable::choiceCount - 1].bottom};
}

int OvalTextWidth(const Rect& oval, int textHeight)
{
    const double a = (oval.right - oval.left) / 2.0, b = (oval.bottom - oval.top) / 2.0;
    if (b <= 0)
        return 0;
    const double t = std::min(1.0, textHeight / 2.0 / b);
    return static_cast<int>(2 * a * std::sqrt(1 - t * t));
}

} // namespace verbolandia
