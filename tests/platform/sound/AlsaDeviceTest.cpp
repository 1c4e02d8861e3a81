// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaDevice.h"
#include "WaveBuilder.h"

#include "PlayedToItsEnd.h"
#include "platform/QtSoundPlayer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace verbolandia;

namespace {

using Samples = std::vector<std::int16_t>;

// No sound server answers this process (its runtime folder is empty and
// PULSE_SERVER names a socket that is not there), and ALSA's default device
// is the file plugin, writing everything this process plays to one file.
// Set before anything in the process touches audio, which is why these
// tests have an executable of their own.
class AlsaFile : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir;
        qputenv("XDG_RUNTIME_DIR", folder->path().toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + folder->filePath(QStringLiteral("none"))).toLocal8Bit());
        output = open(folder->filePath(QStringLiteral("out.raw")).toLocal8Bit().constData(),
                      O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        const QString config = folder->filePath(QStringLiteral("config"));
        configured = output >= 0 && alsadevice::WriteDefault(config, alsadevice::FileOnDescriptor(output));
        qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

    void SetUp() override
    {
        ASSERT_TRUE(configured);
        ASSERT_TRUE(tones.isValid());
        ASSERT_EQ(ftruncate(output, 0), 0);
    }

    Samples Tone(int number, double hertz, double seconds)
    {
        Samples samples =
            alsadevice::WriteTone(tones.filePath(QStringLiteral("%1.wav").arg(number)), hertz, seconds);
        EXPECT_FALSE(samples.empty());
        return samples;
    }

    static Samples Played() { return alsadevice::ReadRaw(folder->filePath(QStringLiteral("out.raw"))); }

    // Whether the sound started last ends within ten seconds: far beyond
    // any of these sounds, a bound against a player that never ends one.
    static bool Ends(const CQtSoundPlayer& player)
    {
        const QDeadlineTimer deadline(10000);
        while (player.IsPlaying() && !deadline.hasExpired())
            QTest::qWait(5);
        return !player.IsPlaying();
    }

    // The one place these tests wait for a waited sound.
    static void PlayWaited(CQtSoundPlayer& player, int number) { PlayToItsEnd(player, number); }

    static QTemporaryDir* folder;
    static int output;
    static bool configured;
    QTemporaryDir tones;
};

QTemporaryDir* AlsaFile::folder = nullptr;
int AlsaFile::output = -1;
bool AlsaFile::configured = false;

// Where two sample sequences first differ, for a message.
std::size_t FirstDifference(const Samples& a, const Samples& b)
{
    const std::size_t n = std::min(a.size(), b.size());
    return std::size_t(std::mismatch(a.begin(), a.begin() + std::ptrdiff_t(n), b.begin()).first - a.begin());
}

TEST_F(AlsaFile, EachSoundReachesTheDeviceWholeAndInOrder)
{
    // The numbers of the introduction, a word, the "brrr" and another word.
    const Samples intro = Tone(101, 500, 1.2);
    const Samples word = Tone(109, 700, 0.6);
    const Samples brrr = Tone(102, 900, 0.25);
    const Samples waited = Tone(110, 1100, 0.5);
    {
        CQtSoundPlayer player(tones.path());
        for (int number : {101, 109, 102}) {
            player.StartSound(number);
            EXPECT_TRUE(player.IsPlaying()) << number;
            EXPECT_TRUE(Ends(player)) << number;
        }
        PlayWaited(player, 110);
        EXPECT_FALSE(player.IsPlaying());
        // Ended at once: had the wait returned before the device took the
        // whole word, the word would be cut here.
    }
    Samples expected = intro;
    for (const Samples* s : {&word, &brrr, &waited})
        expected.insert(expected.end(), s->begin(), s->end());
    const Samples played = Played();
    EXPECT_EQ(played.size(), expected.size());
    EXPECT_TRUE(played == expected) << "first difference at sample " << FirstDifference(played, expected);
}

TEST_F(AlsaFile, ANewSoundCutsThePreviousOneAndPlaysWhole)
{
    const Samples first = Tone(1, 600, 2.0);
    const Samples second = Tone(2, 1500, 0.4);
    double cutAfter = 0;
    {
        CQtSoundPlayer player(tones.path());
        // The cut is judged against the time that really passed between the
        // two starts: on a loaded machine the wait can last longer than asked.
        player.StartSound(1);
        QElapsedTimer sinceStart;
        sinceStart.start();
        QTest::qWait(300);
        cutAfter = static_cast<double>(sinceStart.elapsed()) / 1000.0;
        player.StartSound(2);
        EXPECT_TRUE(Ends(player));
    }
    const Samples played = Played();
    ASSERT_GT(played.size(), second.size());
    const std::size_t head = played.size() - second.size();
    ASSERT_LT(head, first.size()) << "the first sound was not cut";
    EXPECT_TRUE(std::equal(played.begin(), played.begin() + std::ptrdiff_t(head), first.begin()))
        << "the head is not the first sound's";
    EXPECT_TRUE(std::equal(played.begin() + std::ptrdiff_t(head), played.end(), second.begin()))
        << "the second sound is not whole after the head";
    // Cut within a few tenths of a second of the second start (what is
    // written ahead, and a loaded machine), not when the first sound was over.
    EXPECT_LT(static_cast<double>(head) / 22050, cutAfter + 0.4) << "cut after " << cutAfter << " s";
}

TEST_F(AlsaFile, AnUnplayableRecordingLeavesTheSoundPlaying)
{
    using namespace wavebuilder;
    const Samples tone = Tone(1, 800, 0.8);
    QFile junk(tones.filePath(QStringLiteral("9.wav")));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(1000, 'A'));
    junk.close();
    {
        CQtSoundPlayer player(tones.path());
        player.StartSound(1);
        // 9 is no recording; 7 is not there at all.
        for (int number : {9, 7}) {
            player.StartSound(number);
            EXPECT_TRUE(player.IsPlaying()) << number;
            PlayWaited(player, number);
            EXPECT_TRUE(player.IsPlaying()) << number;
        }
        EXPECT_TRUE(Ends(player));
    }
    const Samples played = Played();
    EXPECT_TRUE(played == tone) << played.size() << " samples, first difference at "
                                << FirstDifference(played, tone);
}

} // namespace
