// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

// Builds WAVE files byte by byte, so a test can make exactly the oddity it
// is about: extra chunks, odd sizes, a short data chunk, a foreign encoding.
namespace wavebuilder {

using Bytes = std::vector<std::byte>;

inline void PutLe(Bytes& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.push_back(std::byte((value >> (8 * i)) & 0xFF));
}

inline void PutTag(Bytes& out, const std::string& tag)
{
    for (char c : tag.substr(0, 4))
        out.push_back(std::byte(c));
}

struct Chunk {
    std::string tag;
    Bytes body;
    // Writes a size field that differs from the body (a truncated file).
    std::int64_t claimedSize = -1;
};

inline Chunk Fmt(int channels, int rate, int bits, int formatTag = 1, int size = 16)
{
    Chunk c{"fmt ", {}};
    PutLe(c.body, std::uint32_t(formatTag), 2);
    PutLe(c.body, std::uint32_t(channels), 2);
    PutLe(c.body, std::uint32_t(rate), 4);
    PutLe(c.body, std::uint32_t(rate * channels * bits / 8), 4);
    PutLe(c.body, std::uint32_t(channels * bits / 8), 2);
    PutLe(c.body, std::uint32_t(bits), 2);
    while (int(c.body.size()) < size)
        c.body.push_back(std::byte(0));
    return c;
}

inline Chunk Data16(const std::vector<std::int16_t>& samples)
{
    Chunk c{"data", {}};
    for (std::int16_t s : samples)
        PutLe(c.body, std::uint16_t(s), 2);
    return c;
}

inline Chunk Data8(const std::vector<std::uint8_t>& samples)
{
    Chunk c{"data", {}};
    for (std::uint8_t s : samples)
        c.body.push_back(std::byte(s));
    return c;
}

inline Chunk Other(const std::string& tag, std::size_t size) { return Chunk{tag, Bytes(size, std::byte(0x5A))}; }

// A RIFF WAVE file of the chunks in order, each odd-sized body padded to an
// even length as the format requires.
inline Bytes File(const std::vector<Chunk>& chunks, const std::string& riff = "RIFF",
                  const std::string& wave = "WAVE")
{
    Bytes body;
    PutTag(body, wave);
    for (const Chunk& c : chunks) {
        PutTag(body, c.tag);
        PutLe(body, std::uint32_t(c.claimedSize >= 0 ? c.claimedSize : std::int64_t(c.body.size())), 4);
        body.insert(body.end(), c.body.begin(), c.body.end());
        if (c.claimedSize < 0 && c.body.size() % 2 == 1)
            body.push_back(std::byte(0));
    }
    Bytes out;
    PutTag(out, riff);
    PutLe(out, std::uint32_t(body.size()), 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// A sine tone of the given length, mono 16-bit, with 5 ms ramps so its edges
// do not click.
inline std::vector<std::int16_t> Tone(double hertz, double seconds, int rate, double amplitude)
{
    const std::size_t n = std::size_t(std::lround(seconds * rate));
    const std::size_t ramp = std::size_t(rate / 200);
    std::vector<std::int16_t> out(n);
    for (std::size_t i = 0; i < n; ++i) {
        double gain = amplitude;
        if (i < ramp)
            gain *= static_cast<double>(i) / static_cast<double>(ramp);
        if (n - 1 - i < ramp)
            gain *= static_cast<double>(n - 1 - i) / static_cast<double>(ramp);
        out[i] =
            std::int16_t(std::lround(32767 * gain * std::sin(2 * std::numbers::pi * hertz * double(i) / rate)));
    }
    return out;
}

} // namespace wavebuilder
