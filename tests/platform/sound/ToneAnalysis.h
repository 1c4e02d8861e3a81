// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/WaveFile.h"

#include <vector>

using namespace verbolandia;

// Finds where a tone sounds in a recording, by its frequency: the capture of
// a sound server carries other sounds and the server's own start-up, so
// level alone cannot tell one sound from another.
struct CToneRun {
    double start = 0; // seconds from the start of the recording
    double end = 0;
    double Seconds() const { return end - start; }
};

// Amplitude (0 to 1 of full scale) of the given frequency in each frame of
// about 5 ms (a whole number of samples)
// of the sound, mixed to mono.
std::vector<double> ToneLevels(const CWaveSound& sound, double hertz);

// The stretches where the tone is above half its own loudest level (and above
// an absolute floor, so an absent tone gives no runs), longest first. Frames
// shorter than 20 ms apart are joined, so one sound gives one run.
std::vector<CToneRun> ToneRuns(const CWaveSound& sound, double hertz);

constexpr double toneFrameSeconds = 0.005;
