// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameSession.h"
#include "platform/Geometry.h"

namespace verbolandia {

// The smallest client area the layout is made for, in the screen's own
// pixels (the client's size times the pixel ratio): a player who scales the
// desktop up has a screen of as many pixels as before, and plays. Exactly
// this size passes.
constexpr int minimumClientWidth = 780;
constexpr int minimumClientHeight = 540;
// Below this the printed text would be paginated for a page too narrow to read.
constexpr int narrowestPrintingClientWidth = 640;

// What a paint does with the client area it finds.
enum class SizeVerdict {
    Draw,
    EndQuietly,     // the size changed after the layout: the run ends, no message
    EndWithMessage, // too small to lay out: the abort message, then the end
};

// The layout is made once, from the first size that passes; any other size
// afterwards ends the run. client is the client rectangle, its origin at 0, 0,
// in the pixels the layout counts; pixelRatio is how many of the screen's
// pixels each of them covers (the toolkit's device pixel ratio). The fixed
// size is the client rectangle itself, whatever the ratio.
SizeVerdict JudgeClientSize(const Rect& client, bool layoutDone, const Rect& laidOutRect, double pixelRatio);
// Whether a layout could be made for client, whatever was laid out before.
inline bool CanLayOut(const Rect& client, double pixelRatio)
{
    return JudgeClientSize(client, false, client, pixelRatio) == SizeVerdict::Draw;
}

// The print rule. The Print command is offered off the Play screen; a job
// is refused on the Play screen and for a client width of 640 or less (also
// before the first paint, while the width is still 0). mode is a ScreenMode.
bool PrintCommandOffered(ScreenMode mode);
bool PrintingAllowed(ScreenMode mode, int clientWidth);

} // namespace verbolandia
