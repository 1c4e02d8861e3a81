// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WaveFile.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

using namespace verbolandia;

namespace {

// Checks the recordings built in under :/sounds: their format, length, loudness and silent ends.
// Recordings() pairs each number with the range its length in seconds must fall in, and the
// parametrised tests run once per entry, each reading and decoding its recording afresh through
// Embedded(). A last test makes sure that the numbers left out have no file.
struct Recording {
    int number;
    double shortest;
    double longest;
};

// The lengths the game's pacing counts on: a cue that grew would hold up
// every answer; one that shrank to nothing would leave an event silent.
std::vector<Recording> Recordings()
{
    // Four entries with ranges of their own, then 109 to 138 sharing one: 34 in all.
    std::vector<Recording> all{{101, 2.2, 3.0}, {102, 0.2, 0.45}, {106, 0.25, 0.5}, {108, 2.2, 3.0}};
    for (int number = 109; number <= 138; ++number)
        all.push_back({number, 0.4, 1.3});
    return all;
}

std::optional<CWaveSound> Embedded(int number)
{
    QFile file(QStringLiteral(":/sounds/%1.wav").arg(number));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    return DecodeWave(std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
}

// The floor turns an amplitude of zero into -180 dB instead of minus infinity.
double Db(double amplitude) { return 20 * std::log10(std::max(amplitude, 1e-9)); }

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Recording.
void PrintTo(const Recording& r, std::ostream* os)
{
    *os << "sound " << r.number << ", " << r.shortest << " to " << r.longest << " s";
}

class EmbeddedRecording : public testing::TestWithParam<Recording> {};

TEST_P(EmbeddedRecording, DecodesInThePlayersFormatWithItsExpectedLength)
{
    const Recording r = GetParam();
    const auto sound = Embedded(r.number);
    ASSERT_TRUE(sound.has_value()) << r.number;
    // Made at the sink's own format, so nothing is converted while playing.
    EXPECT_EQ(sound->sampleRate, 22050);
    EXPECT_EQ(sound->channels, 1);
    EXPECT_EQ(sound->bitsPerSample, 16);
    EXPECT_GE(sound->Seconds(), r.shortest);
    EXPECT_LE(sound->Seconds(), r.longest);
}

TEST_P(EmbeddedRecording, IsNeitherClippedNorMuchQuieterOrLouderThanTheOthers)
{
    const auto sound = Embedded(GetParam().number);
    ASSERT_TRUE(sound.has_value());
    double sumSquares = 0;
    int peak = 0;
    for (std::int16_t s : sound->samples) {
        sumSquares += double(s) * s;
        // Widened to int first, since the magnitude of -32768 does not fit in 16 bits.
        peak = std::max(peak, std::abs(int(s)));
    }
    // Full scale, 32768, is 0 dB here. The peak limit of -0.5 dB below then lies at a sample value
    // of about 30935.
    const double rmsDb = Db(std::sqrt(sumSquares / static_cast<double>(sound->samples.size())) / 32768);
    EXPECT_LT(Db(peak / 32768.0), -0.5);
    EXPECT_GT(rmsDb, -25.0);
    EXPECT_LT(rmsDb, -16.0);
}

TEST_P(EmbeddedRecording, StartsAndEndsInSilenceSoNothingAudibleIsCut)
{
    const auto sound = Embedded(GetParam().number);
    ASSERT_TRUE(sound.has_value());
    const auto quiet = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            if (std::abs(int(sound->samples[i])) > 330) // -40 dBFS
                return false;
        return true;
    };
    // The lead-in checked is 22050 * 15 / 1000 = 330 samples and the tail 882; multiplying before
    // dividing keeps the integer result from losing more than a fraction of a sample.
    const std::size_t n = sound->samples.size();
    EXPECT_TRUE(quiet(0, 22050 * 15 / 1000)) << "lead-in";
    EXPECT_TRUE(quiet(n - 22050 * 40 / 1000, n)) << "tail";
}

// The number becomes the test's name suffix, so it must be unique in the list.
INSTANTIATE_TEST_SUITE_P(Played, EmbeddedRecording, testing::ValuesIn(Recordings()),
                         [](const auto& testInfo) { return std::to_string(testInfo.param.number); });

TEST(EmbeddedRecordings, LeaveOutTheNumbersNothingPlays)
{
    for (int number : {103, 104, 105, 107})
        EXPECT_FALSE(QFile::exists(QStringLiteral(":/sounds/%1.wav").arg(number))) << number;
}

} // namespace
