// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class CDrawingSurface;
class CGameSession;
class ISoundPlayer;
class QPaintDevice;
struct CPaintSet;
struct CScreenLayout;
struct CSessionFont;

// The word before the points on offer in the header.
extern const char* const pointsHeaderLabel;

// The points on offer and the category name. Opens a surface of its own on
// the client area, so it draws the same whatever state the caller's surface
// is in; erases only the number's box, so it can be drawn alone after a wrong
// answer and change nothing but the number.
void DrawPointsHeader(QPaintDevice& clientArea, const CScreenLayout& layout, const CPaintSet& paints,
                      const CGameSession& session);

// Paints the whole client area with the current word. A word still pending is
// prepared here and its pronunciation started; drawing it again later shows
// the same positions and colours and plays nothing.
void DrawPlayScreen(CDrawingSurface& surface, QPaintDevice& clientArea, const CScreenLayout& layout,
                    const CPaintSet& paints, const CSessionFont& sessionFont, CGameSession& session,
                    ISoundPlayer& sounds);
