// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace verbolandia {

// The samples of a RIFF WAVE file with PCM data, widened to signed 16 bits.
// Frames are interleaved: a stereo sound holds left, right, left, right...
struct CWaveSound {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0; // as stored in the file: 8 or 16
    std::vector<std::int16_t> samples;

    std::size_t FrameCount() const
    {
        return channels > 0 ? samples.size() / static_cast<std::size_t>(channels) : 0;
    }
    double Seconds() const { return sampleRate > 0 ? double(FrameCount()) / sampleRate : 0.0; }
};

// Decodes a whole WAVE file held in memory. Accepts PCM, 8-bit unsigned or
// 16-bit signed, mono or stereo, at any rate, with a "fmt " chunk of 16 bytes
// or more (writers add an 18-byte form with an empty extension) and any other
// chunks in between, which are skipped. A data chunk that claims more bytes
// than the file holds is cut to the whole frames that are there, so a file
// truncated in transit still plays what survived. Everything else (not RIFF,
// not WAVE, compressed encodings, other sample sizes, no "fmt " or no "data")
// gives nullopt.
std::optional<CWaveSound> DecodeWave(std::span<const std::byte> file);

// The sound as mono at the given rate: channels are averaged, and the rate is
// converted by linear interpolation, which is plenty for speech and effects
// that were made at or near the target rate.
std::vector<std::int16_t> ToMono(const CWaveSound& sound, int sampleRate);

} // namespace verbolandia
