// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyRouting.h"

#include "game/GameSession.h"

#include <Qt>

namespace verbolandia {

// Turns a Qt key into a virtual-key code, and that code, with the current screen, into a
// KeyAction. Neither function keeps state, and the 0 that VirtualKeyOf gives for other keys falls
// to RouteKey's default, so it ends as None.
KeyAction RouteKey(unsigned virtualKey, ScreenMode mode, bool gameOver)
{
    switch (virtualKey) {
    case VK_F1: return mode == ScreenMode::Menu ? KeyAction::ShowInstructions : KeyAction::None;
    case VK_NEXT: return mode == ScreenMode::Instructions ? KeyAction::NextPage : KeyAction::None;
    case VK_PRIOR: return mode == ScreenMode::Instructions ? KeyAction::PreviousPage : KeyAction::None;
    case VK_END: return mode == ScreenMode::Instructions ? KeyAction::BackToMenu : KeyAction::None;
    // Home needs both the Menu and a finished game, so it cannot cut short one in progress.
    case VK_HOME: return mode == ScreenMode::Menu && gameOver ? KeyAction::NewGame : KeyAction::None;
    default: return KeyAction::None;
    }
}

unsigned VirtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_F1: return VK_F1;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    default: return 0;
    }
}

} // namespace verbolandia
