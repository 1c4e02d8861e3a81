// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Geometry.h"

namespace verbolandia {

class CGameSession;
struct CScreenLayout;

// What a left press at (x, y) of the client area meets. Ovals count with
// their rectangle's edges; the first rule that holds wins.

// The Menu: the category whose oval holds the point and that is still to
// be played, or -1.
int CategoryAt(const CScreenLayout& layout, const CGameSession& session, int x, int y);

enum class PlayTarget {
    Nothing,
    SpanishWord, // hear the word again
    RightChoice, // the oval of the right English word
    // Strictly inside the answer column and off the right oval: a wrong
    // answer where the pixel shown there is not black (CountsAsWrongAnswer).
    AnswerColumn,
};

// The Play screen.
PlayTarget PlayTargetAt(const CScreenLayout& layout, const CGameSession& session, int x, int y);

// A wrong answer is judged by what is shown: the black gaps and corners
// around the wrong ovals do not count, their colour does.
constexpr bool CountsAsWrongAnswer(COLORREF shownPixel) { return shownPixel != 0; }

} // namespace verbolandia
