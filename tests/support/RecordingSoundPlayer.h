#pragma once

#include "platform/SoundPlayer.h"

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
    void PlaySoundAndWait(int number) override { calls.push_back({number, Mode::Wait}); }

    std::vector<Call> calls;
};
