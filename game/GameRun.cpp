// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameRun.h"

namespace verbolandia {

int NextInstructionsPage(int currentPage, int pageCount)
{
    const int next = currentPage + 1;
    // Pages count from 1: with 5 pages, page 5 gives 6, which is past the end and becomes 1.
    return next > pageCount ? 1 : next;
}

int PreviousInstructionsPage(int currentPage, int pageCount)
{
    const int previous = currentPage - 1;
    // With 5 pages, page 1 gives 0, which is below the first and becomes 5.
    return previous < 1 ? pageCount : previous;
}

ScreenToDraw CGameRun::CarryOut(KeyAction action, int pageCount)
{
    // The current mode is not checked here, so the caller must pass only actions that suit the
    // screen shown.
    switch (action) {
    case KeyAction::ShowInstructions:
        session.mode = ScreenMode::Instructions;
        // BackToMenu leaves currentPage as it was, so reopening must reset it.
        currentPage = 1;
        return ScreenToDraw::Instructions;
    case KeyAction::NextPage:
        currentPage = NextInstructionsPage(currentPage, pageCount);
        return ScreenToDraw::Instructions;
    case KeyAction::PreviousPage:
        currentPage = PreviousInstructionsPage(currentPage, pageCount);
        return ScreenToDraw::Instructions;
    case KeyAction::BackToMenu:
        // Leaving the instructions never replays the introduction: the
        // Menu is drawn directly, not by the paint routine.
        session.mode = ScreenMode::Menu;
        return ScreenToDraw::Menu;
    case KeyAction::NewGame: session.StartNewGame(); return ScreenToDraw::Menu;
    case KeyAction::None: break;
    }
    return ScreenToDraw::None;
}

bool CGameRun::TakeIntroduction()
{
    if (session.introPlayed)
        return false;
    // StartNewGame does not clear this flag, so a later game in the same run gets false here.
    session.introPlayed = true;
    return true;
}

} // namespace verbolandia
