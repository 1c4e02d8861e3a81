// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace verbolandia;

// Plays a recording as a handler that waits for it does, and returns once
// the player tells its end, serving the event loop meanwhile. The player's
// own bound is the recording's length and half a second; the longer bound
// here only keeps a lost end from hanging the test, and fails it.
inline void PlayToItsEnd(ISoundPlayer& player, int number)
{
    QSignalSpy ended(&player, &ISoundPlayer::WaitedSoundEnded);
    if (!player.StartWaitedSound(number))
        return;
    EXPECT_TRUE(ended.wait(30000)) << "the end of sound " << number << " was never told";
}
