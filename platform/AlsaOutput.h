// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <poll.h>

struct _snd_pcm;

namespace verbolandia {

// ALSA's default device, played from the loop of the sound player's
// connection thread, which owns it; nothing here blocks or waits. The loop
// asks for the descriptors and the time to wait (Prepare), polls them with
// its own, and hands back what poll found (Serve).
//
// The device is opened for each sound and closed once it has been played
// out, so an idle game holds no device (a sound server started later can
// have it) and polls nothing. It is opened non-blocking: a busy device fails
// at once. The sound is written no further ahead of its own clock than
// twice the device's buffer, even to a device that takes samples faster than
// it plays them, so a new sound cuts the one before about where it is heard.
class CAlsaOutput {
public:
    using Clock = std::chrono::steady_clock;
    using Samples = std::vector<std::int16_t>;

    // rate: of the mono 16-bit samples every sound is given in.
    explicit CAlsaOutput(int sampleRate) : rate(sampleRate) {}
    ~CAlsaOutput() { Stop(); }
    CAlsaOutput(const CAlsaOutput&) = delete;
    CAlsaOutput& operator=(const CAlsaOutput&) = delete;

    // Stops the sound playing and starts this one. False when the library or
    // the device cannot be had or set up (Failure says why): nothing plays.
    // giveUp: when a device that has not played the sound out by then is let
    // go, the sound counted as ended.
    bool Play(std::shared_ptr<const Samples> samples, Clock::time_point giveUp);
    // Stops the sound at once and lets the device go.
    void Stop();
    // Whether the device is held: from Play until the sound has ended.
    bool Playing() const { return device != nullptr; }

    // Adds the descriptors to watch to fds and returns the milliseconds to
    // wait at most, -1 for no limit (nothing playing).
    int Prepare(std::vector<pollfd>& fds);
    // After the poll: fds are those Prepare added, with what poll found.
    // True when the sound has ended (played out, or given up) in this call;
    // the device is let go then.
    bool Serve(pollfd* fds, std::size_t count);

    // What the last Play that failed could not do, in a few words.
    const std::string& Failure() const { return failure; }

private:
    bool Open();
    bool Feed();
    bool Recover(long error);
    long FramesDue(Clock::time_point now) const;

    const int rate;
    _snd_pcm* device = nullptr;
    std::shared_ptr<const Samples> sound;
    std::size_t written = 0;
    Clock::time_point started;
    Clock::time_point giveUp;
    // The device took nothing when it was last offered more: wait on its
    // descriptors. Set again when they woke the loop and it still took
    // nothing, to wait a period instead.
    bool full = false;
    bool wokeFull = false;
    long delay = 0;
    std::string failure;
};

} // namespace verbolandia
