// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MenuScreen.h"
#include "ScreenLayout.h"
#include "SessionFont.h"

#include "instructions/PageBuffer.h"
#include "platform/DrawingSurface.h"

namespace verbolandia {

class CInstructionLines;

// Everything a run lays out once, at its first paint, for the client size:
// the rectangles and fixed fonts, the session font, the Instructions
// paginated for the screen in their body font. Reset to start again.
struct CRunLayout {
    CScreenLayout layout;
    CSessionFont sessionFont;
    CMenuFonts menuFonts;
    CFontObject bodyFont;
    CPageBuffer screenPages;
    // The pagination is the one part no picture of the Menu needs.
    bool screenPaginated = false;
};

// Lays the run out for layout.clientRect, whose origin is at 0, 0: the fixed
// fonts, the screen's pagination measured on clientArea (a surface of the
// client area), the rectangles, and the session font chosen among the faces
// that surface knows. The session font's heights must be computed first.
// Marks the layout done for that rectangle.
void MakeRunLayout(CRunLayout& run, const CInstructionLines& lines, CDrawingSurface& clientArea,
                   CDrawingSurface& surface);
// The same in two steps, so that the Menu can be drawn before the
// Instructions are paginated: everything but the pagination, which marks the
// layout done; then the pagination, once.
void MakeMenuLayout(CRunLayout& run, CDrawingSurface& surface);
void PaginateRunForScreen(CRunLayout& run, const CInstructionLines& lines, CDrawingSurface& clientArea);

} // namespace verbolandia
