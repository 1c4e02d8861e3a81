// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"
#include "screens/ViewHost.h"

#include <string>

// What a benchmarked view is given in place of the speakers: nothing is
// played, and every call returns at once, so a timed frame holds no sound.
class CSilentPlayer final : public ISoundPlayer {
public:
    void StartSound(int) override {}
    void PlaySoundAndWait(int) override {}
};

// A window that takes the caption, the message and the end of the program
// and does nothing with them, so a benchmark runs on whatever the view asks.
class CSilentHost final : public IViewHost {
public:
    void SetTitle(const std::string&) override {}
    void ShowAbortMessage(const std::string&) override {}
    void EndProgram() override {}
};
