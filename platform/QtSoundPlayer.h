// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SoundPlayer.h"

#include <QString>

#include <memory>

namespace verbolandia {

// Plays "<number>.wav" from the built-in recordings through the sound server
// (PulseAudio, or PipeWire's PulseAudio service), or, for a sound that no
// server answers, on ALSA's default device (the same effects hold there).
//
// The connection to the server lives on a thread of its own, which is handed
// each sound and never blocks the caller: a server that is absent, stopped,
// suspended or slow costs the calling thread nothing. Both calls return at
// once. The end of a waited sound is told when the server reports it played
// out, and never later than the recording's length plus half a second after
// the call, whatever the server does; telling it needs the event loop of a
// QCoreApplication on the calling thread.
//
// Every call first stops the sound that is playing (what the server already
// holds of it, the length of its latency, still plays), then plays the new
// recording from its beginning; a recording that cannot be found or decoded
// is skipped silently, leaving the sound that plays alone. A waited sound
// stopped by a newer one has ended, and is told so.
//
// Between sounds the stream is paused at the server, so nothing is sent and
// no timer runs. A server that goes away is connected again at the next
// sound, so sound comes back by itself once a server answers again; a sound
// that cannot start within a quarter of a second of its call is dropped
// rather than played late. The player never starts a sound server. When
// neither the server nor the device can play, standard error is told so
// once per run.
class CQtSoundPlayer final : public ISoundPlayer {
    Q_OBJECT
public:
    // recordings: the folder holding <number>.wav, a resource path by default.
    explicit CQtSoundPlayer(QString recordings = QStringLiteral(":/sounds"));
    // Returns at once: the connection's thread is told to end and is waited
    // for briefly; one held up by the system is left to end with the process.
    ~CQtSoundPlayer() override;
    CQtSoundPlayer(const CQtSoundPlayer&) = delete;
    CQtSoundPlayer& operator=(const CQtSoundPlayer&) = delete;

    void StartSound(int number) override;
    bool StartWaitedSound(int number) override;

    // Whether the sound last started is still to be heard: from the call
    // until the server or the device has played it out, the player gives
    // it up (nothing to play on) or its bound has passed.
    bool IsPlaying() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};

} // namespace verbolandia
