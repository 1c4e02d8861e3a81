// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundPlayer.h"

#include <QString>

#include <memory>

namespace verbolandia {

// Plays "<number>.wav" from the built-in recordings through Windows' own
// playback: PlaySound with the WAVE file's bytes in memory and no default
// sound in place of one that cannot play.
//
// The calls to PlaySound are made by a thread of the player's own, handed
// the newest sound through a one-slot mailbox: starting a sound stops the
// one that plays, which waits for the system's playback thread to let go of
// the device, and that wait is the player's thread's, never the caller's.
//
// PlaySound tells nothing of a sound's end, so a waited sound is taken as
// played out at the recording's length, plus the device's start, after the
// call (EndMargin); it ends at once when the system refuses to play it (no
// sound device: a silent game that never waits), and when a newer sound
// stops it. Recordings are read and checked once, on their first play, and
// kept: the system reads them from memory while they play.
class CWinSoundPlayer final : public ISoundPlayer {
    Q_OBJECT
public:
    // From the call to the first sample heard, which the end of a waited
    // sound allows for: opening a stream on Wine's PulseAudio driver, the
    // slowest path measured, takes about 100 ms.
    static constexpr int EndMarginMs = 150;

    // recordings: the folder holding <number>.wav, a resource path by default.
    explicit CWinSoundPlayer(QString recordings = QStringLiteral(":/sounds"));
    // Stops the sound and returns at once; the player's thread ends by itself.
    ~CWinSoundPlayer() override;
    CWinSoundPlayer(const CWinSoundPlayer&) = delete;
    CWinSoundPlayer& operator=(const CWinSoundPlayer&) = delete;

    void StartSound(int number) override;
    bool StartWaitedSound(int number) override;

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace verbolandia
