// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GivesUpSoon.h"

#include "PlayedToItsEnd.h"
#include "platform/PulseLibrary.h"
#include "platform/QtSoundPlayer.h"

#include <gtest/gtest.h>

using namespace verbolandia;

namespace {

// This process is run with a folder first on its library path that holds,
// under the sound server's client library's name, a library with none of its
// functions: as on a system where the library is broken, the player has no
// library to play with.
TEST(NoSoundLibrary, TheBrokenLibraryIsRefused) { EXPECT_EQ(PulseLibrary(), nullptr); }

// Every sound ends as it is asked for, long before its own length (2.7 s),
// which a wait would otherwise take; the game goes on silent.
TEST(NoSoundLibrary, EverySoundEndsAtOnceAndNoCallHangs)
{
    CQtSoundPlayer player;
    for (int round = 0; round < 3; ++round) {
        player.StartSound(101);
        EXPECT_TRUE(GivesUpSoon(player)) << round;
    }
    PlayToItsEnd(player, 101);
    EXPECT_FALSE(player.IsPlaying());
}

} // namespace
