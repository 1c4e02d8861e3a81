// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Plays the built-in recordings by number. At most one sound plays: every call
// that plays a recording stops the sound that is playing. A recording that
// cannot be found, decoded or played is skipped silently and the call returns
// at once.
class ISoundPlayer {
public:
    virtual ~ISoundPlayer() = default;
    // Starts the recording and returns at once.
    virtual void StartSound(int number) = 0;
    // Returns when the recording has ended. Meanwhile paints are served and
    // mouse and key events wait, to be handled afterwards in order. The wait
    // is bounded by the recording's own length, so a machine without an audio
    // device never hangs.
    virtual void PlaySoundAndWait(int number) = 0;
};
