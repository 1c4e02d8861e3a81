// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace verbolandia {

// Numbers of the built-in recordings. The pronunciation of category c, row r
// is SOUND_WORD_FIRST + 5 * c + r (see CWordTable::WordSoundId).
constexpr int SOUND_INTRO = 101;
constexpr int SOUND_WRONG = 102;
constexpr int SOUND_BEEP = 106;
constexpr int SOUND_APPLAUSE = 108;
constexpr int SOUND_WORD_FIRST = 109;
constexpr int SOUND_WORD_LAST = 138;

} // namespace verbolandia
