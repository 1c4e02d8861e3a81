#pragma once

#include "SoundPlayer.h"

#include <QString>

#include <memory>

// Plays "<number>.wav" from the built-in recordings through the default audio
// output. Needs a QCoreApplication on the calling thread: the sound is fed to
// the audio system from that thread's event loop.
//
// Every call first stops the sound that is playing (what the audio server
// already holds of it, some 60 ms, still plays), then plays the new recording
// from its beginning; a recording that cannot be found or decoded is skipped
// silently, leaving the sound that plays alone, and the call returns at once.
// A wait also ends when another call, made from an event served meanwhile,
// stops its sound. With no audio output the game is silent, and
// PlaySoundAndWait never waits longer than the recording's own length plus
// half a second.
//
// The audio stream is opened with the player and kept running, fed silence
// between sounds, for as long as the player lives. Opening takes a few
// milliseconds; a sound server that accepts the connection but never answers
// holds it up for the audio library's own timeout, 30 s.
class CQtSoundPlayer final : public ISoundPlayer {
public:
    // recordings: the folder holding <number>.wav, a resource path by default.
    explicit CQtSoundPlayer(QString recordings = QStringLiteral(":/sounds"));
    ~CQtSoundPlayer() override;
    CQtSoundPlayer(const CQtSoundPlayer&) = delete;
    CQtSoundPlayer& operator=(const CQtSoundPlayer&) = delete;

    void StartSound(int number) override;
    void PlaySoundAndWait(int number) override;

    // Whether a sound started by this player is still sounding, as far as the
    // audio system has reported.
    bool IsPlaying() const;

private:
    class Impl;
    std::unique_ptr<Impl> impl;
};
