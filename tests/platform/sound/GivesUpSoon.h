// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/QtSoundPlayer.h"

#include <QDeadlineTimer>
#include <QTest>

using namespace verbolandia;

// Whether a sound the player cannot play stops counting as playing within a
// second: the player learns that it has nowhere to play a moment after the
// call (a failed connection, no library), and until then the sound counts
// as playing. The bound is far below the length of any recording waited on.
inline bool GivesUpSoon(const CQtSoundPlayer& player)
{
    const QDeadlineTimer deadline(1000);
    while (player.IsPlaying() && !deadline.hasExpired())
        QTest::qWait(5);
    return !player.IsPlaying();
}
