// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SignallingSoundPlayer.h"
#include "SoundPlayer.h"

// The view's player that returns when a waited sound has ended, over a
// player that tells the end by a signal: the wait serves paints and timers
// while user input stays queued, to be handled afterwards in order.
class CWaitingSoundPlayer final : public ISoundPlayer {
public:
    explicit CWaitingSoundPlayer(ISignallingSoundPlayer& player) : player_(player) {}

    void StartSound(int number) override;
    void PlaySoundAndWait(int number) override;

private:
    ISignallingSoundPlayer& player_;
};
