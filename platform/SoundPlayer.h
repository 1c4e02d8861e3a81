// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace verbolandia {

// Plays the built-in recordings by number. At most one sound plays: every call
// that plays a recording stops the sound that is playing. A recording that
// cannot be found, decoded or played is skipped silently. No call blocks.
class ISoundPlayer : public QObject {
    Q_OBJECT
public:
    ~ISoundPlayer() override = default;
    // Starts the recording and returns at once.
    virtual void StartSound(int number) = 0;
    // Starts a recording that the caller waits for, and returns at once.
    // False when there is nothing to wait for (the recording cannot be had,
    // or there is no player): nothing was started, and the caller goes on at
    // once. True: WaitedSoundEnded follows exactly once, from the event loop
    // of the calling thread and never from inside a call, when the sound has
    // been played out, when a newer sound stops it, or at the recording's
    // own length plus a margin, whichever comes first; so a machine without
    // an audio device never keeps the caller waiting for long.
    virtual bool StartWaitedSound(int number) = 0;

signals:
    void WaitedSoundEnded();
};

} // namespace verbolandia
