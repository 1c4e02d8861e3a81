// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PaintSet.h"
#include "RunLayout.h"

#include "game/GameRun.h"
#include "instructions/InstructionText.h"
#include "platform/DrawingSurface.h"
#include "print/PrintInstructions.h"

#include <string>

namespace verbolandia {

// What one run of the game has laid out and chosen, beside the run itself.
// The screens read it; only the view and the routines it calls change it.
struct CViewState {
    CPaintSet paints;
    CGameRun run;
    CInstructionLines instructionLines;

    CRunLayout runLayout;

    CPrintJobState printJob;
    std::string windowTitle;
};

} // namespace verbolandia
