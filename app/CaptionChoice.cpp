// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaptionChoice.h"

namespace verbolandia {

ECaptionDrawer ChooseCaptionDrawer(EDecorationAnswer answer)
{
    return answer == EDecorationAnswer::ServerSide ? ECaptionDrawer::WindowSystem : ECaptionDrawer::Game;
}

} // namespace verbolandia
