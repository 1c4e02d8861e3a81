// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Plays the built-in recordings by number, and tells the end of a waited one
// by a signal rather than by returning late. At most one sound plays: every
// call that plays a recording stops the sound that is playing. A recording
// that cannot be found, decoded or played is skipped.
class ISignallingSoundPlayer : public QObject {
    Q_OBJECT
public:
    // Starts the recording and returns at once.
    virtual void StartSound(int number) = 0;
    // Starts a recording that the caller waits for, and returns at once.
    // False when there is nothing to wait for (the recording cannot be found
    // or decoded, or there is no player): nothing was started and the caller
    // goes on at once. True: WaitedSoundEnded is emitted exactly once, later,
    // from the event loop of the calling thread, never from inside a call:
    // when the sound has been played out, when a newer sound stops it, or at
    // its length plus a margin, whichever comes first.
    virtual bool StartWaitedSound(int number) = 0;

signals:
    void WaitedSoundEnded();
};
