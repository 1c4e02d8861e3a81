// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MenuScreen.h"
#include "PaintSet.h"
#include "ScreenLayout.h"
#include "SessionFont.h"

#include "game/GameRun.h"
#include "instructions/InstructionText.h"
#include "instructions/PageBuffer.h"
#include "platform/DrawingSurface.h"
#include "print/PrintInstructions.h"

#include <string>

// What one run of the game has laid out and chosen, beside the run itself.
// The screens read it; only the view and the routines it calls change it.
struct CViewState {
    CPaintSet paints;
    CGameRun run;
    CInstructionLines instructionLines;

    CScreenLayout layout;
    CSessionFont sessionFont;
    CMenuFonts menuFonts;

    CPageBuffer screenPages;
    CFontObject bodyFont;

    CPrintJobState printJob;
    std::string windowTitle;
};
