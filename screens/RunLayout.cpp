// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunLayout.h"

#include "instructions/PaginateOnSurface.h"

namespace verbolandia {

// Lays out a run in two steps that share the CRunLayout: the Menu's fonts and rectangles first,
// then the Instructions' pages, which take their size from the rectangle the first step records.
void MakeRunLayout(CRunLayout& run, const CInstructionLines& lines, CDrawingSurface& clientArea,
                   CDrawingSurface& surface)
{
    MakeMenuLayout(run, surface);
    PaginateRunForScreen(run, lines, clientArea);
}

void MakeMenuLayout(CRunLayout& run, CDrawingSurface& surface)
{
    CScreenLayout& layout = run.layout;
    const int W = layout.clientRect.right;
    const int H = layout.clientRect.bottom;

    layout.MakeFixedFonts(H);
    layout.laidOutRect = layout.clientRect;
    layout.ComputeRectangles(W, H);
    CSurfaceFaceProbe probe(surface);
    run.sessionFont.Choose(probe);
    // Needs all the steps above: the face name font, the box's left and top, and the chosen name.
    layout.PlaceFaceName(surface, run.sessionFont.sessionFaceName);
    layout.layoutDone = true;
}

void PaginateRunForScreen(CRunLayout& run, const CInstructionLines& lines, CDrawingSurface& clientArea)
{
    // A repeated call keeps the pages already made.
    if (run.screenPaginated)
        return;
    const Rect& client = run.layout.laidOutRect;
    PaginateForScreen(lines, client.right, client.bottom, clientArea, run.bodyFont, run.screenPages);
    run.screenPaginated = true;
}

} // namespace verbolandia
