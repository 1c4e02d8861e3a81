// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PaintSet.h"

namespace verbolandia {

// Fills the play and category arrays from their colour tables, one colour to the brush and pen of
// each index; the other paints come from their member initializers.
CPaintSet::CPaintSet()
{
    for (int c = 0; c < CWordTable::columnsPerRow; ++c) {
        playBrushes[c] = CBrush(playColours[c]);
        playPens[c] = CPen(playColours[c], penWidth);
    }
    for (int k = 0; k < CWordTable::categoryCount; ++k) {
        categoryBrushes[k] = CBrush(categoryColours[k]);
        categoryPens[k] = CPen(categoryColours[k], penWidth);
    }
}

} // namespace verbolandia
