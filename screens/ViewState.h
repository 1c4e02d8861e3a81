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

    // Set once a size rule has failed: from then on nothing is drawn and no
    // second message is shown, even if paints arrive while the message is up.
    bool ending = false;
};
