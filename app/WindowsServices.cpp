// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlatformServices.h"

#include "platform/WaitingSoundPlayer.h"
#include "platform/WinSoundPlayer.h"

namespace {

// The system's playback, with the waits the view makes today: returning
// when the waited sound has ended (CWaitingSoundPlayer).
class CWindowsSoundPlayer final : public ISoundPlayer {
public:
    void StartSound(int number) override { waiting_.StartSound(number); }
    void PlaySoundAndWait(int number) override { waiting_.PlaySoundAndWait(number); }

private:
    CWinSoundPlayer player_;
    CWaitingSoundPlayer waiting_{player_};
};

} // namespace

std::unique_ptr<ISoundPlayer> MakeSoundPlayer() { return std::make_unique<CWindowsSoundPlayer>(); }

void ConnectSessionBus() {}
