// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SizeRules.h"

#include "game/GameSession.h"

namespace verbolandia {

SizeVerdict JudgeClientSize(const Rect& client, bool layoutDone, const Rect& laidOutRect)
{
    if (layoutDone && client != laidOutRect)
        return SizeVerdict::EndQuietly;
    if (client.right < minimumClientWidth || client.bottom < minimumClientHeight)
        return SizeVerdict::EndWithMessage;
    return SizeVerdict::Draw;
}

bool PrintCommandOffered(ScreenMode mode) { return mode != ScreenMode::Play; }

bool PrintingAllowed(ScreenMode mode, int clientWidth)
{
    return PrintCommandOffered(mode) && clientWidth > narrowestPrintingClientWidth;
}

} // namespace verbolandia
