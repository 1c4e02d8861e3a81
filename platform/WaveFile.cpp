// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaveFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string_view>

namespace verbolandia {

namespace {

constexpr std::uint16_t formatPcm = 1;
// Outside this range a header is corrupt rather than unusual; it also keeps a
// rate conversion from blowing a small file up into gigabytes.
constexpr std::uint32_t lowestRate = 1000;
constexpr std::uint32_t highestRate = 768000;

std::uint32_t ReadLe32(const std::byte* p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t ReadLe16(const std::byte* p)
{
    return std::uint16_t(std::uint16_t(p[0]) | std::uint16_t(p[1]) << 8);
}

bool HasTag(const std::byte* p, std::string_view tag) { return std::memcmp(p, tag.data(), 4) == 0; }

} // namespace

std::optional<CWaveSound> DecodeWave(std::span<const std::byte> file)
{
    if (file.size() < 12 || !HasTag(file.data(), "RIFF") || !HasTag(file.data() + 8, "WAVE"))
        return std::nullopt;

    // The RIFF size field is often wrong in files written by streaming tools,
    // so the chunks are walked up to the end of the bytes actually present.
    std::span<const std::byte> fmt;
    std::span<const std::byte> data;
    bool haveFmt = false;
    bool haveData = false;
    std::size_t pos = 12;
    while (pos + 8 <= file.size()) {
        const std::byte* header = file.data() + pos;
        const std::size_t size = ReadLe32(header + 4);
        const std::size_t available = file.size() - (pos + 8);
        const std::size_t body = std::min(size, available);
        if (HasTag(header, "fmt ") && !haveFmt) {
            fmt = file.subspan(pos + 8, body);
            haveFmt = true;
        } else if (HasTag(header, "data") && !haveData) {
            data = file.subspan(pos + 8, body);
            haveData = true;
        }
        if (size > available)
            break;
        // Chunks start on even offsets: an odd-sized chunk is followed by a pad byte.
        pos += 8 + size + (size & 1);
    }
    if (!haveFmt || !haveData || fmt.size() < 16)
        return std::nullopt;

    const std::uint16_t formatTag = ReadLe16(fmt.data());
    const std::uint16_t channels = ReadLe16(fmt.data() + 2);
    const std::uint32_t rate = ReadLe32(fmt.data() + 4);
    const std::uint16_t bits = ReadLe16(fmt.data() + 14);
    if (formatTag != formatPcm || (channels != 1 && channels != 2) || (bits != 8 && bits != 16) ||
        rate < lowestRate || rate > highestRate)
        return std::nullopt;

    CWaveSound sound;
    sound.sampleRate = int(rate);
    sound.channels = channels;
    sound.bitsPerSample = bits;
    // The frame size follows from channels and bits; the file's own block
    // align field is not trusted, since it would only ever disagree when wrong.
    const std::size_t frameBytes = std::size_t(channels) * (bits / 8);
    const std::size_t frames = data.size() / frameBytes;
    sound.samples.resize(frames * channels);
    const std::byte* in = data.data();
    if (bits == 8) {
        for (std::int16_t& s : sound.samples)
            s = std::int16_t((int(*in++) - 128) * 256);
    } else {
        for (std::int16_t& s : sound.samples) {
            s = std::int16_t(ReadLe16(in));
            in += 2;
        }
    }
    return sound;
}

std::vector<std::int16_t> ToMono(const CWaveSound& sound, int sampleRate)
{
    const std::size_t frames = sound.FrameCount();
    if (frames == 0 || sampleRate <= 0 || sound.sampleRate <= 0)
        return {};

    std::vector<std::int16_t> mono(frames);
    const std::size_t channels = static_cast<std::size_t>(sound.channels);
    for (std::size_t i = 0; i < frames; ++i) {
        int sum = 0;
        for (std::size_t c = 0; c < channels; ++c)
            sum += sound.samples[i * channels + c];
        mono[i] = std::int16_t(sum / sound.channels);
    }
    if (sound.sampleRate == sampleRate)
        return mono;

    // The output keeps the sound's duration: frames * target / source,
    // rounded to the nearest frame.
    const std::size_t outFrames =
        std::size_t((std::uint64_t(frames) * std::uint64_t(sampleRate) + std::uint64_t(sound.sampleRate) / 2) /
                    std::uint64_t(sound.sampleRate));
    std::vector<std::int16_t> out(outFrames);
    const double step = double(sound.sampleRate) / sampleRate;
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = double(i) * step;
        const std::size_t left = std::min(std::size_t(at), frames - 1);
        const std::size_t right = std::min(left + 1, frames - 1);
        const double frac = at - double(left);
        out[i] = std::int16_t(std::lround(mono[left] + (mono[right] - mono[left]) * frac));
    }
    return out;
}

} // namespace verbolandia
