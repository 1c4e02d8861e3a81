// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaOutput.h"

#include "AlsaLibrary.h"

#include <algorithm>
#include <cerrno>

namespace verbolandia {

namespace {

using Clock = CAlsaOutput::Clock;

// The device's buffer: how late a sound can start after its call, and how
// much of a sound that another cuts the device drops.
constexpr std::chrono::microseconds bufferTime{100000};

// How far ahead of its own clock a sound is written at most: what a device
// that takes samples faster than it plays them (a file, a network) has been
// handed of a sound that another cuts. Twice the buffer, so that a device
// that plays in real time is held back by its own buffer, which is kept
// full, never by the clock.
constexpr std::chrono::microseconds lead = 2 * bufferTime;

// While the sound is written ahead of its clock, the loop wakes this often
// to write more.
constexpr std::chrono::milliseconds feedPeriod{20};

// The most recoveries from an underrun or a suspend within one call, so a
// device that fails at every write cannot hold the loop.
constexpr int recoveryLimit = 3;

int MillisecondsUntil(Clock::time_point when, Clock::time_point now)
{
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(when - now).count();
    return int(std::clamp<long long>(left, 0, 1000000));
}

const CAlsaLibrary& Alsa() { return *AlsaLibrary(); }

} // namespace

bool CAlsaOutput::Play(std::shared_ptr<const Samples> samples, Clock::time_point until)
{
    Stop();
    failure.clear();
    if (!samples || samples->empty() || !Open())
        return false;
    sound = std::move(samples);
    written = 0;
    started = Clock::now();
    giveUp = until;
    full = false;
    wokeFull = false;
    delay = 0;
    if (!Feed()) {
        failure = "ALSA's default device took no sound";
        Stop();
        return false;
    }
    return true;
}

void CAlsaOutput::Stop()
{
    if (!device)
        return;
    // Drop, not drain: what the device holds of the sound is not played.
    Alsa().pcm_drop(device);
    Alsa().pcm_close(device);
    device = nullptr;
    sound.reset();
}

bool CAlsaOutput::Open()
{
    const CAlsaLibrary* alsa = AlsaLibrary();
    if (!alsa) {
        failure = "ALSA's library (libasound.so.2) cannot be loaded";
        return false;
    }
    snd_pcm_t* pcm = nullptr;
    int error = alsa->pcm_open(&pcm, "default", SND_PCM_STREAM_PLAYBACK, SND_PCM_NONBLOCK);
    if (error < 0) {
        failure = std::string("ALSA's default device cannot be opened (") + alsa->strerror(error) + ")";
        return false;
    }
    // Resampled by ALSA where the device cannot take the rate itself.
    error = alsa->pcm_set_params(pcm, SND_PCM_FORMAT_S16, SND_PCM_ACCESS_RW_INTERLEAVED, 1, unsigned(rate), 1,
                                 unsigned(bufferTime.count()));
    if (error < 0) {
        failure =
            std::string("ALSA's default device cannot play the game's sound (") + alsa->strerror(error) + ")";
        alsa->pcm_close(pcm);
        return false;
    }
    device = pcm;
    return true;
}

long CAlsaOutput::FramesDue(Clock::time_point now) const
{
    const auto ahead = std::chrono::duration_cast<std::chrono::microseconds>(now - started + lead);
    return long(ahead.count() * rate / 1000000);
}

bool CAlsaOutput::Feed()
{
    const long total = long(sound->size());
    int recoveries = 0;
    for (;;) {
        const long due = std::min(total, FramesDue(Clock::now()));
        full = false;
        if (long(written) >= due)
            return true;
        const long avail = Alsa().pcm_avail_update(device);
        if (avail < 0) {
            if (++recoveries > recoveryLimit || !Recover(avail))
                return false;
            continue;
        }
        if (avail == 0) {
            full = true;
            return true;
        }
        const long count = std::min(due - long(written), avail);
        const long taken = Alsa().pcm_writei(device, sound->data() + written, snd_pcm_uframes_t(count));
        if (taken == -EAGAIN) {
            full = true;
            return true;
        }
        if (taken < 0) {
            if (++recoveries > recoveryLimit || !Recover(taken))
                return false;
            continue;
        }
        written += std::size_t(taken);
        // Started by hand: the device's own threshold is a full buffer, which
        // a short sound never reaches.
        if (Alsa().pcm_state(device) == SND_PCM_STATE_PREPARED) {
            const int error = Alsa().pcm_start(device);
            if (error < 0 && (++recoveries > recoveryLimit || !Recover(error)))
                return false;
        }
    }
}

bool CAlsaOutput::Recover(long error)
{
    // An underrun (the thread was held up) or a suspended device: the sound
    // goes on from where it was written, after a gap.
    if (error == -EPIPE)
        return Alsa().pcm_prepare(device) >= 0;
    if (error == -ESTRPIPE) {
        if (Alsa().pcm_resume(device) >= 0)
            return true;
        return Alsa().pcm_prepare(device) >= 0;
    }
    return false;
}

int CAlsaOutput::Prepare(std::vector<pollfd>& fds)
{
    if (!device)
        return -1;
    const Clock::time_point now = Clock::now();
    int wait;
    if (written < sound->size()) {
        if (full && !wokeFull) {
            // The device takes more when its descriptors say so.
            const int count = Alsa().pcm_poll_descriptors_count(device);
            if (count > 0) {
                const std::size_t first = fds.size();
                fds.resize(first + std::size_t(count));
                const int filled = Alsa().pcm_poll_descriptors(device, fds.data() + first, unsigned(count));
                fds.resize(first + std::size_t(std::max(filled, 0)));
            }
            wait = MillisecondsUntil(giveUp, now);
        } else if (full) {
            wait = int(feedPeriod.count());
        } else {
            // Ahead of the clock: wake when another period is due.
            const auto next = started +
                std::chrono::microseconds((static_cast<long long>(written) * 1000000) / rate) - lead + feedPeriod;
            wait = std::max(1, MillisecondsUntil(next, now));
        }
    } else {
        // All written: wake when what the device still holds has played.
        wait = std::max(1, int((delay * 1000 + rate - 1) / rate));
    }
    return std::min(wait, MillisecondsUntil(giveUp, now));
}

bool CAlsaOutput::Serve(pollfd* fds, std::size_t count)
{
    if (!device)
        return false;
    bool woken = false;
    if (count > 0) {
        unsigned short revents = 0;
        if (Alsa().pcm_poll_descriptors_revents(device, fds, unsigned(count), &revents) < 0) {
            Stop();
            return true;
        }
        // An error among them (an underrun, a device gone) is met by the
        // write that follows, which recovers or gives up.
        woken = revents != 0;
    }
    if (Clock::now() >= giveUp || !Feed()) {
        Stop();
        return true;
    }
    wokeFull = full && woken;
    if (written < sound->size())
        return false;
    snd_pcm_sframes_t held = 0;
    if (Alsa().pcm_state(device) != SND_PCM_STATE_RUNNING || Alsa().pcm_delay(device, &held) < 0 || held <= 0) {
        // Played out: an underrun here is the end of the sound.
        Stop();
        return true;
    }
    delay = long(held);
    return false;
}

} // namespace verbolandia
