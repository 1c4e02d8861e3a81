// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the audible stretches of a WAVE file, one "start end" line each, in
// milliseconds from the file's start: runs of samples louder than -40 dBFS,
// joined across silences shorter than 0.3 s, so that a recording's own short
// pauses do not split it. The sound test compares a capture with a recording.
#include "platform/WaveFile.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <span>
#include <vector>

using namespace verbolandia;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s file.wav\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto sound = DecodeWave(std::as_bytes(std::span(bytes.data(), bytes.size())));
    if (!sound) {
        std::fprintf(stderr, "%s: not a sound\n", argv[1]);
        return 1;
    }
    const std::vector<std::int16_t> mono = ToMono(*sound, sound->sampleRate);
    const long rate = sound->sampleRate;
    const long joined = rate * 3 / 10;
    long start = -1, last = -1;
    for (long i = 0; i < static_cast<long>(mono.size()); ++i) {
        if (std::abs(int(mono[static_cast<std::size_t>(i)])) <= 330)
            continue;
        if (start >= 0 && i - last > joined) {
            std::printf("%ld %ld\n", start * 1000 / rate, last * 1000 / rate);
            start = -1;
        }
        if (start < 0)
            start = i;
        last = i;
    }
    if (start >= 0)
        std::printf("%ld %ld\n", start * 1000 / rate, last * 1000 / rate);
    return 0;
}
