// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameRun.h"

namespace verbolandia {

// Virtual-key codes of the keys the game acts on.
constexpr unsigned VK_PRIOR = 0x21;
constexpr unsigned VK_NEXT = 0x22;
constexpr unsigned VK_END = 0x23;
constexpr unsigned VK_HOME = 0x24;
constexpr unsigned VK_F1 = 0x70;

// A key acts only on the screen it belongs to and does nothing elsewhere;
// no key acts on the Play screen. gameOver is the
// session's IsGameOver(). Repeat count and modifiers never matter, so a held
// key routes like a fresh press.
KeyAction RouteKey(unsigned virtualKey, ScreenMode mode, bool gameOver);

// The virtual-key code of a Qt key, or 0 for a key the game does not use.
unsigned VirtualKeyOf(int qtKey);

} // namespace verbolandia
