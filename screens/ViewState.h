// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MenuScreen.h"
#include "PaintSet.h"
#include "ScreenLayout.h"
#include "SessionFont.h"

#include "game/GameSession.h"
#include "instructions/InstructionText.h"
#include "instructions/PageBuffer.h"
#include "platform/DrawingSurface.h"
#include "print/PrintInstructions.h"

#include <cstdint>
#include <optional>
#include <string>

// Everything one run of the game owns. The screens read it; only the view
// and the routines it calls change it.
struct CViewState {
    CPaintSet paints;
    CGameSession session;
    CInstructionLines instructionLines;

    CScreenLayout layout;
    CSessionFont sessionFont;
    CMenuFonts menuFonts;

    CPageBuffer screenPages;
    CFontObject bodyFont;
    std::int32_t currentPage = 1;

    CPrintJobState printJob;
    std::string windowTitle;

    // What the back buffer shows, as the inputs of the whole-screen draw
    // that made it; empty after a partial draw, on a new buffer, or when the
    // buffer's content is not known. A paint that finds the same inputs shows
    // the buffer as it is: drawing again would give the same pixels.
    struct ShownScreen {
        CGameSession session;
        std::int32_t currentPage;
        friend bool operator==(const ShownScreen&, const ShownScreen&) = default;
    };
    std::optional<ShownScreen> shownScreen;
    int wholeScreenDraws = 0;

    // Set once a size rule has failed: from then on nothing is drawn and no
    // second message is shown, even if paints arrive while the message is up.
    bool ending = false;
};
