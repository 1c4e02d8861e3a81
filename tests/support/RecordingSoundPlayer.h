// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/SoundPlayer.h"

#include <functional>
#include <vector>

// A sound player that plays nothing and remembers every call, in order.
class CRecordingSoundPlayer final : public ISoundPlayer {
public:
    enum class Mode { Start, Wait };
    struct Call {
        int number;
        Mode mode;
        friend bool operator==(const Call&, const Call&) = default;
    };

    void StartSound(int number) override { calls.push_back({number, Mode::Start}); }
    void PlaySoundAndWait(int number) override
    {
        calls.push_back({number, Mode::Wait});
        if (whileWaiting)
            whileWaiting(number);
    }

    std::vector<Call> calls;
    // Runs while a sound is played to its end, before the wait returns: what
    // the player does meanwhile (a key pressed, a click) is queued here.
    std::function<void(int number)> whileWaiting;
};
