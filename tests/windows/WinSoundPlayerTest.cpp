// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaveBuilder.h"

#include "platform/WinSoundPlayer.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace verbolandia;

namespace {

// Recordings of known lengths in a folder of the test's own: 1.wav lasts
// 0.3 s, 2.wav 4 s; 3.wav is not a WAVE file; there is no 4.wav. The
// player's contract holds whether the machine has a sound device or not:
// with one the sounds play, without one the system refuses them.
class WinSoundPlayerTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        Write(1,
              wavebuilder::File(
                  {wavebuilder::Fmt(1, 22050, 16), wavebuilder::Data16(wavebuilder::Tone(440, 0.3, 22050, 0.5))}));
        Write(2,
              wavebuilder::File(
                  {wavebuilder::Fmt(1, 22050, 16), wavebuilder::Data16(wavebuilder::Tone(660, 4.0, 22050, 0.5))}));
        Write(3, wavebuilder::Bytes(64, std::byte(0x41)));
        QObject::connect(&player, &ISoundPlayer::WaitedSoundEnded, [this] { ++ends; });
    }

    void Write(int number, const wavebuilder::Bytes& bytes) const
    {
        QFile file(folder.filePath(QString::number(number) + QStringLiteral(".wav")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }

    // Serves events until the count of ends reaches `count`; false if it
    // has not by a bound far beyond any recording here (a hang, not a
    // measure of speed).
    bool WaitForEnds(int count)
    {
        if (ends >= count)
            return true;
        QEventLoop loop;
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(&player, &ISoundPlayer::WaitedSoundEnded, &loop, [&] {
            if (ends >= count)
                loop.quit();
        });
        bound.start(30'000);
        loop.exec();
        return ends >= count;
    }

    QTemporaryDir folder;
    CWinSoundPlayer player{folder.path()};
    int ends = 0;
};

TEST_F(WinSoundPlayerTest, NothingToWaitForWhenTheRecordingIsMissingOrNotAWave)
{
    EXPECT_FALSE(player.StartWaitedSound(4));
    EXPECT_FALSE(player.StartWaitedSound(3));
    // Neither call owes an end: the next waited sound's end is the first.
    ASSERT_TRUE(player.StartWaitedSound(1));
    ASSERT_TRUE(WaitForEnds(1));
    EXPECT_EQ(ends, 1);
}

TEST_F(WinSoundPlayerTest, AWaitedSoundEndsOnceAndNeverInsideTheCall)
{
    ASSERT_TRUE(player.StartWaitedSound(1));
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(WaitForEnds(1));
    // A second end of the first sound would come before this sound's, which
    // is as long.
    ASSERT_TRUE(player.StartWaitedSound(1));
    ASSERT_TRUE(WaitForEnds(2));
    EXPECT_EQ(ends, 2);
}

TEST_F(WinSoundPlayerTest, ANewerSoundEndsTheWaitAtTheNextTurnOfTheEventLoop)
{
    ASSERT_TRUE(player.StartWaitedSound(2));
    player.StartSound(1);
    EXPECT_EQ(ends, 0);
    // The end was told as the newer sound started: the posted events of one
    // turn of the loop carry it, long before the 4 s sound could have ended.
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
    // The stopped sound owes no second end.
    ASSERT_TRUE(player.StartWaitedSound(1));
    ASSERT_TRUE(WaitForEnds(2));
    EXPECT_EQ(ends, 2);
}

TEST_F(WinSoundPlayerTest, AWaitedSoundStoppedByAnotherWaitedOneEachEndOnce)
{
    ASSERT_TRUE(player.StartWaitedSound(2));
    ASSERT_TRUE(player.StartWaitedSound(1));
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 1);
    ASSERT_TRUE(WaitForEnds(2));
    ASSERT_TRUE(player.StartWaitedSound(1));
    ASSERT_TRUE(WaitForEnds(3));
    EXPECT_EQ(ends, 3);
}

TEST_F(WinSoundPlayerTest, AMissingRecordingLeavesTheWaitedSoundAlone)
{
    ASSERT_TRUE(player.StartWaitedSound(1));
    player.StartSound(4);
    player.StartSound(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(ends, 0);
    ASSERT_TRUE(WaitForEnds(1));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
