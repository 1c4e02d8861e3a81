// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaveBuilder.h"

#include "platform/WaveFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

using namespace verbolandia;

using namespace wavebuilder;

namespace {

// Checks the decoder and the mono conversion on sounds whose every sample is known. Two builder
// functions assemble named files in memory, and each feeds a parameterised suite: one compares the
// decoded format and samples, the other expects an empty optional. The ToMono tests fill in a
// CWaveSound directly, so a decoding error cannot disturb them.
std::optional<CWaveSound> Decode(const Bytes& file)
{
    return DecodeWave(std::span<const std::byte>(file.data(), file.size()));
}

struct Accepted {
    std::string name;
    Bytes file;
    int rate;
    int channels;
    int bits;
    std::vector<std::int16_t> samples;
};

std::vector<Accepted> AcceptedFiles()
{
    // Holds both 16-bit extremes and values of either sign, so swapped bytes or a lost sign would
    // show in the comparison.
    const std::vector<std::int16_t> ramp{0, 1000, -1000, 32767, -32768, 7};
    std::vector<Accepted> cases;
    // clang-format off
    cases.push_back({"Plain16BitMono", File({Fmt(1, 22050, 16), Data16(ramp)}), 22050, 1, 16, ramp});
    // Two zero bytes follow the sixteen of the plain format, so the next chunk is found only by
    // going by the fmt chunk's own size.
    cases.push_back({"EighteenByteFmt", File({Fmt(1, 22050, 16, 1, 18), Data16(ramp)}), 22050, 1, 16, ramp});
    cases.push_back({"FactListAndDispChunksAreSkipped",
                     File({Other("LIST", 26), Fmt(1, 11025, 16), Other("fact", 4), Other("DISP", 12),
                           Data16(ramp)}),
                     11025, 1, 16, ramp});
    // Stepping over only the 7 bytes of the body would start the next tag on the pad byte, and the
    // data chunk would be missed.
    cases.push_back({"OddSizedChunkIsFollowedByItsPadByte",
                     File({Fmt(1, 22050, 16), Other("LIST", 7), Data16(ramp)}), 22050, 1, 16, ramp});
    // Unsigned 8-bit: 128 is silence, 0 and 255 the extremes.
    cases.push_back({"EightBitUnsignedIsCentredAndWidened", File({Fmt(1, 11025, 8), Data8({128, 0, 255, 129})}),
                     11025, 1, 8, {0, -32768, 32512, 256}});
    // The samples cannot be interpreted until fmt has been read, so the data has to be remembered.
    // Its three bytes also need a pad before fmt. Each byte becomes (b - 128) * 256: 255 gives 127
    // * 256 = 32512.
    cases.push_back({"DataBeforeFmtBehindAnOddPad", File({Data8({128, 255, 0}), Fmt(1, 8000, 8)}), 8000, 1, 8,
                     {0, 32512, -32768}});
    cases.push_back({"StereoKeepsFramesInterleaved", File({Fmt(2, 44100, 16), Data16({1, -1, 2, -2})}), 44100, 2,
                     16, {1, -1, 2, -2}});
    Chunk cut = Data16({10, 20, 30});
    // Only 6 bytes follow, so the sample count has to come from what is there: three samples, not
    // fifty.
    cut.claimedSize = 100;
    cases.push_back({"TruncatedDataChunkKeepsTheSamplesThatArePresent", File({Fmt(1, 22050, 16), cut}), 22050, 1,
                     16, {10, 20, 30}});
    // Half a stereo frame at the end cannot be played and is dropped.
    Chunk half = Data16({5, 6, 7});
    // The claim is three whole frames of 4 bytes, but 6 bytes are present: one frame (5, 6) and
    // the lone left sample 7.
    half.claimedSize = 12;
    cases.push_back({"TruncatedStereoDataDropsTheIncompleteFrame", File({Fmt(2, 22050, 16), half}), 22050, 2, 16,
                     {5, 6}});
    cases.push_back({"WrongRiffSizeIsIgnored",
                     [&] {
                         Bytes f = File({Fmt(1, 22050, 16), Data16(ramp)});
                         // Bytes 4 to 7 are the size field after the RIFF tag; here it claims
                         // 4294967295 bytes.
                         f[4] = f[5] = f[6] = f[7] = std::byte(0xFF);
                         return f;
                     }(),
                     22050, 1, 16, ramp});
    // A data chunk of no bytes still gives a sound, unlike a file without a data chunk, which is
    // refused below.
    cases.push_back({"EmptyDataChunkIsAnEmptySound", File({Fmt(1, 22050, 16), Data16({})}), 22050, 1, 16, {}});
    // clang-format on
    return cases;
}

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Accepted.
void PrintTo(const Accepted& c, std::ostream* os)
{
    *os << c.file.size() << " bytes: " << c.channels << " x " << c.bits << " bit at " << c.rate << " Hz, "
        << c.samples.size() << " samples";
}

class WaveDecoderAccepts : public testing::TestWithParam<Accepted> {};

TEST_P(WaveDecoderAccepts, AndGivesTheFormatAndEverySample)
{
    const Accepted& c = GetParam();
    const auto sound = Decode(c.file);
    // Must be an ASSERT: the lines below dereference the optional.
    ASSERT_TRUE(sound.has_value());
    EXPECT_EQ(sound->sampleRate, c.rate);
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->bitsPerSample, c.bits);
    EXPECT_EQ(sound->samples, c.samples);
    EXPECT_EQ(sound->FrameCount(), c.samples.size() / static_cast<std::size_t>(c.channels));
}

// The name becomes part of the test's name, so it has to be unique in the table and free of spaces
// and punctuation.
INSTANTIATE_TEST_SUITE_P(Files, WaveDecoderAccepts, testing::ValuesIn(AcceptedFiles()),
                         [](const auto& testInfo) { return testInfo.param.name; });

struct Rejected {
    std::string name;
    Bytes file;
};

std::vector<Rejected> RejectedFiles()
{
    const auto data = Data16({1, 2, 3, 4});
    std::vector<Rejected> cases;
    // Only the tag changes; the numbers stay little-endian.
    cases.push_back({"NotRiff", File({Fmt(1, 22050, 16), data}, "RIFX")});
    cases.push_back({"RiffButNotWave", File({Fmt(1, 22050, 16), data}, "RIFF", "AVI ")});
    cases.push_back({"TooShortForAHeader", Bytes{std::byte('R'), std::byte('I'), std::byte('F'), std::byte('F')}});
    cases.push_back({"Empty", Bytes{}});
    cases.push_back({"AdpcmIsNotPcm", File({Fmt(1, 22050, 4, 2, 20), data})});
    cases.push_back({"FloatIsNotPcm", File({Fmt(1, 22050, 32, 3), data})});
    cases.push_back({"TwentyFourBitIsNotOffered", File({Fmt(1, 22050, 24), data})});
    cases.push_back({"FourChannelsAreNotOffered", File({Fmt(4, 22050, 16), data})});
    cases.push_back({"ZeroRate", File({Fmt(1, 0, 16), data})});
    // Converted to the sink's rate, a second at 1 Hz would become 22050
    // samples: rates far outside any recording are refused, not converted.
    cases.push_back({"RateBelowAThousand", File({Fmt(1, 999, 16), data})});
    // One above the bound in its name, as 999 is one below the thousand.
    cases.push_back({"RateAbove768000", File({Fmt(1, 768001, 16), data})});
    // The frame size is channels times bytes per sample; neither may be zero.
    cases.push_back({"ZeroChannels", File({Fmt(0, 22050, 16), data})});
    cases.push_back({"ZeroBits", File({Fmt(1, 22050, 0), data})});
    cases.push_back({"FmtShorterThanSixteenBytes", [&] {
                         Chunk fmt = Fmt(1, 22050, 16);
                         // Fourteen bytes end just before the bits-per-sample field, so the sample
                         // width is unknown.
                         fmt.body.resize(14);
                         return File({fmt, data});
                     }()});
    cases.push_back({"NoFmtChunk", File({data})});
    cases.push_back({"NoDataChunk", File({Fmt(1, 22050, 16), Other("LIST", 8)})});
    // A chunk that claims to run past the end holds whatever follows it.
    cases.push_back({"DataInsideAChunkClaimingMoreThanTheFile", [&] {
                         Chunk list = Other("LIST", 8);
                         // Added to a position in 32 bits, this size would wrap round to 16 bytes
                         // earlier. The field is 64 bits wide, so the value stays positive and
                         // counts as a claim.
                         list.claimedSize = 0xFFFFFFF0;
                         return File({Fmt(1, 22050, 16), list, data});
                     }()});
    cases.push_back({"ChunkHeaderCutShort", [&] {
                         Bytes f = File({Fmt(1, 22050, 16)});
                         // Two bytes remain where a chunk header needs eight, four of tag and four
                         // of size.
                         f.push_back(std::byte('d'));
                         f.push_back(std::byte('a'));
                         return f;
                     }()});
    return cases;
}

void PrintTo(const Rejected& c, std::ostream* os) { *os << c.file.size() << " bytes"; }

class WaveDecoderRejects : public testing::TestWithParam<Rejected> {};

TEST_P(WaveDecoderRejects, WithoutASound) { EXPECT_FALSE(Decode(GetParam().file).has_value()); }

INSTANTIATE_TEST_SUITE_P(Files, WaveDecoderRejects, testing::ValuesIn(RejectedFiles()),
                         [](const auto& testInfo) { return testInfo.param.name; });

TEST(WaveToMono, AveragesTheTwoChannelsOfEachFrame)
{
    // The pair of -32768 needs a sum wider than 16 bits. The last pair, -5 and 4, averages -0.5
    // and must give 0, so rounding down to -1 would fail.
    CWaveSound stereo{22050, 2, 16, {100, 300, -32768, -32768, 32767, -32767, -5, 4}};
    EXPECT_EQ(ToMono(stereo, 22050), (std::vector<std::int16_t>{200, -32768, 0, 0}));
}

TEST(WaveToMono, KeepsAMonoSoundAtItsOwnRateUnchanged)
{
    CWaveSound mono{22050, 1, 16, {1, -2, 3, -4, 5}};
    EXPECT_EQ(ToMono(mono, 22050), mono.samples);
}

// The count of rising zero crossings over the whole sound is its frequency
// times its length: a rate conversion that shifted the pitch or the duration
// would change it.
int RisingCrossings(const std::vector<std::int16_t>& s)
{
    int n = 0;
    // Starts at 1 because each sample is compared with the one before; an empty sound counts 0.
    for (std::size_t i = 1; i < s.size(); ++i)
        n += s[i - 1] < 0 && s[i] >= 0;
    return n;
}

struct RateCase {
    int from;
    int to;
};

void PrintTo(const RateCase& c, std::ostream* os) { *os << c.from << " Hz to " << c.to << " Hz"; }

class WaveRateConversion : public testing::TestWithParam<RateCase> {};

TEST_P(WaveRateConversion, KeepsTheLengthAndThePitch)
{
    const auto [from, to] = GetParam();
    // 500 Hz lies below half of every rate used, the lowest being 8000, so neither side of the
    // conversion loses the tone.
    CWaveSound sound{from, 1, 16, Tone(500, 0.4, from, 0.5)};
    const auto out = ToMono(sound, to);
    // At 22050 Hz this is 8820 samples.
    EXPECT_EQ(out.size(), std::size_t(std::lround(0.4 * to)));
    // 500 Hz for 0.4 s is 200 cycles; the margin allows for crossings at the faded ends.
    EXPECT_NEAR(RisingCrossings(out), 200, 2);
    // The level survives too: the peak stays near half of full scale.
    int peak = 0;
    for (std::int16_t v : out)
        peak = std::max(peak, std::abs(int(v)));
    EXPECT_NEAR(peak, 16384, 800);
}

// Covers exact doubling and halving, and the uneven ratios 2.75625 (from 8000) and 0.459375 (from
// 48000), where output samples fall between input ones.
INSTANTIATE_TEST_SUITE_P(Rates, WaveRateConversion,
                         testing::Values(RateCase{11025, 22050}, RateCase{44100, 22050}, RateCase{8000, 22050},
                                         RateCase{48000, 22050}));

} // namespace
