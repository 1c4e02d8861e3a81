// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SizeRules.h"

#include "game/GameSession.h"

#include <cmath>

namespace verbolandia {

namespace {

// The screen's pixels a side of n client pixels covers. A side the toolkit
// rounded to whole client pixels covers at most one screen pixel less than
// the screen gave it, so the part of a pixel counts as a pixel.
int ScreenPixels(int n, double pixelRatio)
{
    const double ratio = pixelRatio > 0 ? pixelRatio : 1.0;
    return static_cast<int>(std::ceil(n * ratio - 1e-6));
}

} // namespace

SizeVerdict JudgeClientSize(const Rect& client, bool layoutDone, const Rect& laidOutRect, double pixelRatio)
{
    if (layoutDone && client != laidOutRect)
        return SizeVerdict::EndQuietly;
    if (ScreenPixels(client.right, pixelRatio) < minimumClientWidth ||
        ScreenPixels(client.bottom, pixelRatio) < minimumClientHeight)
        return SizeVerdict::EndWithMessage;
    return SizeVerdict::Draw;
}

bool PrintCommandOffered(ScreenMode mode) { return mode != ScreenMode::Play; }

bool PrintingAllowed(ScreenMode mode, int clientWidth)
{
    return PrintCommandOffered(mode) && clientWidth > narrowestPrintingClientWidth;
}

} // namespace verbolandia
