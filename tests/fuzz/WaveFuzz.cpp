// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target: any bytes handed to the WAVE decoder. A decoded sound
// must be one the player can convert: whole frames of one or two channels,
// a rate within the decoder's bounds, and a mono conversion of the length
// the rates give.
#include "platform/WaveFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

using namespace verbolandia;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto sound = DecodeWave(std::as_bytes(std::span(data, size)));
    if (!sound)
        return 0;
    if ((sound->channels != 1 && sound->channels != 2) ||
        (sound->bitsPerSample != 8 && sound->bitsPerSample != 16) || sound->sampleRate < 1000 ||
        sound->sampleRate > 768000)
        std::abort();
    const auto channels = static_cast<std::size_t>(sound->channels);
    const auto bytesPerSample = static_cast<std::size_t>(sound->bitsPerSample / 8);
    if (sound->samples.size() % channels != 0 || sound->samples.size() * bytesPerSample > size)
        std::abort();
    const auto mono = ToMono(*sound, 22050);
    const double expected = double(sound->FrameCount()) * 22050 / sound->sampleRate;
    if (double(mono.size()) > expected + 1 || double(mono.size()) + 1 < expected)
        std::abort();
    return 0;
}
