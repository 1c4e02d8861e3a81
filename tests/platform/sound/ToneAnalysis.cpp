// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ToneAnalysis.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace verbolandia;

// Finds when a given tone sounds in a recording, and for how long. ToneLevels mixes the sound to
// mono, cuts it into frames of toneFrameSeconds and gives the tone's amplitude in each; ToneRuns
// joins the loud frames into runs timed in seconds, longest first. Samples that do not fill a last
// frame are dropped, and no levels mean no runs.
std::vector<double> ToneLevels(const CWaveSound& sound, double hertz)
{
    const std::vector<std::int16_t> mono = ToMono(sound, sound.sampleRate);
    const std::size_t frame = std::size_t(std::lround(sound.sampleRate * toneFrameSeconds));
    std::vector<double> levels;
    if (frame == 0)
        return levels;
    // Goertzel's recurrence: the power of one frequency bin per frame.
    const double w = 2 * std::numbers::pi * hertz / sound.sampleRate;
    const double coefficient = 2 * std::cos(w);
    for (std::size_t at = 0; at + frame <= mono.size(); at += frame) {
        double s1 = 0, s2 = 0;
        for (std::size_t i = 0; i < frame; ++i) {
            const double s0 = mono[at + i] / 32768.0 + coefficient * s1 - s2;
            s2 = s1;
            s1 = s0;
        }
        const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
        // Scaled so that a steady sine of amplitude 0.5 gives about 0.5; the max keeps a rounding
        // error below zero out of the square root.
        levels.push_back(2 * std::sqrt(std::max(power, 0.0)) / double(frame));
    }
    return levels;
}

std::vector<CToneRun> ToneRuns(const CWaveSound& sound, double hertz)
{
    const std::vector<double> levels = ToneLevels(sound, hertz);
    // The length of a frame after rounding to whole samples, so that times do not drift over a
    // long capture.
    const double frameSeconds =
        static_cast<double>(std::lround(sound.sampleRate * toneFrameSeconds)) / sound.sampleRate;
    auto seconds = [frameSeconds](std::size_t frames) { return static_cast<double>(frames) * frameSeconds; };
    const double loudest = levels.empty() ? 0 : *std::max_element(levels.begin(), levels.end());
    // Half the loudest frame, so 0.25 for a peak of 0.5; the floor keeps near silence from
    // counting as a tone.
    const double threshold = std::max(loudest / 2, 0.02);
    const std::size_t joinFrames = 4;
    std::vector<CToneRun> runs;
    std::size_t lastOn = 0;
    bool open = false;
    std::size_t first = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (levels[i] < threshold)
            continue;
        // Loud frames 10 and 14 stay in one run, while 10 and 15 are split.
        if (open && i - lastOn > joinFrames) {
            runs.push_back({seconds(first), seconds(lastOn + 1)});
            open = false;
        }
        if (!open) {
            first = i;
            open = true;
        }
        lastOn = i;
    }
    // A run still open at the last frame has no later loud frame to close it.
    if (open)
        runs.push_back({seconds(first), seconds(lastOn + 1)});
    std::sort(runs.begin(), runs.end(),
              [](const CToneRun& a, const CToneRun& b) { return a.Seconds() > b.Seconds(); });
    return runs;
}
