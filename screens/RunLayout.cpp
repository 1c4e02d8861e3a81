// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RunLayout.h"

#include "instructions/PaginateOnSurface.h"

void MakeRunLayout(CRunLayout& run, const CInstructionLines& lines, CDrawingSurface& clientArea,
                   CDrawingSurface& surface)
{
    CScreenLayout& layout = run.layout;
    const int W = layout.clientRect.right;
    const int H = layout.clientRect.bottom;

    layout.MakeFixedFonts(H);
    PaginateForScreen(lines, W, H, clientArea, run.bodyFont, run.screenPages);
    layout.laidOutRect = layout.clientRect;
    layout.ComputeRectangles(W, H);
    CSurfaceFaceProbe probe(surface);
    run.sessionFont.Choose(probe);
    layout.layoutDone = 1;
}
