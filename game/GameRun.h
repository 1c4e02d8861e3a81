// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameSession.h"

#include <cstdint>

namespace verbolandia {

// What a key press asks of the game.
enum class KeyAction {
    None,
    ShowInstructions, // from the Menu, at page 1
    NextPage,         // on the Instructions, wrapping after the last
    PreviousPage,     // on the Instructions, wrapping before the first
    BackToMenu,       // from the Instructions, without the introduction
    NewGame,          // on the Menu once the game is over
};

// The screen a carried-out key leaves to be drawn at once.
enum class ScreenToDraw { None, Instructions, Menu };

// Page Down and Page Up, wrapping around at both ends.
int NextInstructionsPage(int currentPage, int pageCount);
int PreviousInstructionsPage(int currentPage, int pageCount);

// One run of the game: the session, the Instructions page on show and the
// rules that change them outside the session's own operations (the keys,
// the Sounds menu, the introduction). Pure logic, like the session: the
// caller draws the screen each step names and plays the sounds.
class CGameRun {
public:
    CGameSession session;
    std::int32_t currentPage = 1;

    // Carries out a key's action, already routed for the screen shown;
    // pageCount is the number of Instructions pages.
    ScreenToDraw CarryOut(KeyAction action, int pageCount);

    // The Sounds menu: Applause is offered only while the beep is chosen,
    // Beep only while applause is. Both act on every screen.
    void ChooseApplause() { session.applause = true; }
    void ChooseBeep() { session.applause = false; }
    bool ApplauseOffered() const { return !session.applause; }
    bool BeepOffered() const { return session.applause; }

    // The introduction-sound rule, after the paint routine has drawn the
    // Menu: true the first time only, when the introduction is to start.
    bool TakeIntroduction();
};

} // namespace verbolandia
