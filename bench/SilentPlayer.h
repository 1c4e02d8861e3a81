// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"

using namespace verbolandia;

// What a benchmarked view is given in place of the speakers: nothing is
// played and nothing is waited for, so a timed frame holds no sound.
class CSilentPlayer final : public ISoundPlayer {
public:
    void StartSound(int) override {}
    bool StartWaitedSound(int) override { return false; }
};
