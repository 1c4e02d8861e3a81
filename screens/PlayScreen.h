// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QPaintDevice;

namespace verbolandia {

class CDrawingSurface;
class CGameSession;
struct CPaintSet;
struct CScreenLayout;
struct CSessionFont;

// The word before the points on offer in the header.
extern const char* const pointsHeaderLabel;

// The points on offer and the category name. Opens a surface of its own on
// the client area, so it draws the same whatever state the caller's surface
// is in; erases and draws only inside its three boxes (the layout's
// pointsHeaderBand), so it can be drawn alone after a wrong answer and change
// nothing but the number.
void DrawPointsHeader(QPaintDevice& clientArea, const CScreenLayout& layout, const CPaintSet& paints,
                      const CGameSession& session);

// The Play screen in two parts, with the new word prepared between them (its
// choice and colour orders made and its pronunciation started, which comes
// once the page and header are drawn and before the ovals): the black page
// with the points header, then the ovals and words of the current word as
// its orders place them. Both only read, so drawing the screen again shows
// the same positions and colours.
void DrawPlayPage(CDrawingSurface& surface, QPaintDevice& clientArea, const CScreenLayout& layout,
                  const CPaintSet& paints, const CGameSession& session);
void DrawPlayWord(CDrawingSurface& surface, const CScreenLayout& layout, const CPaintSet& paints,
                  const CSessionFont& sessionFont, const CGameSession& session);

} // namespace verbolandia
