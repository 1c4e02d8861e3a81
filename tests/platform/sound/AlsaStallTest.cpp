// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaDevice.h"

#include "PlayedToItsEnd.h"
#include "platform/QtSoundPlayer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <ostream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace verbolandia;

namespace {

// No sound server answers this process, and ALSA's default device is the
// file plugin writing to a pipe (a FIFO) that nobody reads: the device
// takes what fits in the pipe and then no more, and a write to it blocks
// inside ALSA's library, as a device that stalls can. Set before anything in
// the process touches audio, which is why these tests have an executable of
// their own.
class AlsaStalled : public testing::TestWithParam<bool> {
protected:
    static void SetUpTestSuite()
    {
        // A pipe whose reader goes away must not end the test process; a
        // stalled write is the fault under test, not a broken pipe.
        std::signal(SIGPIPE, SIG_IGN);
        folder = new QTemporaryDir;
        qputenv("XDG_RUNTIME_DIR", folder->path().toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + folder->filePath(QStringLiteral("none"))).toLocal8Bit());
        const QString pipe = folder->filePath(QStringLiteral("pipe"));
        const QString config = folder->filePath(QStringLiteral("config"));
        configured = mkfifo(pipe.toLocal8Bit().constData(), 0600) == 0 &&
            alsadevice::WriteDefault(config, alsadevice::FileAt(pipe));
        qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    }

    void SetUp() override
    {
        ASSERT_TRUE(configured);
        ASSERT_TRUE(tones.isValid());
        ASSERT_FALSE(alsadevice::WriteTone(tones.filePath(QStringLiteral("1.wav")), 600, longSeconds).empty());
        ASSERT_FALSE(alsadevice::WriteTone(tones.filePath(QStringLiteral("2.wav")), 900, shortSeconds).empty());
        // Opened for reading and never read, the pipe takes 64 KiB, about
        // 1.5 s of sound; not opened at all, the device's opening blocks.
        if (GetParam() && reader < 0)
            reader =
                open(folder->filePath(QStringLiteral("pipe")).toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
        ASSERT_TRUE(!GetParam() || reader >= 0);
    }

    static constexpr double longSeconds = 2.5;
    static constexpr double shortSeconds = 0.5;
    static QTemporaryDir* folder;
    static bool configured;
    // Kept open for the rest of the process once opened, so that no write
    // ever meets a pipe without a reader.
    static int reader;
    QTemporaryDir tones;
};

QTemporaryDir* AlsaStalled::folder = nullptr;
bool AlsaStalled::configured = false;
int AlsaStalled::reader = -1;

// The one place these tests wait for a waited sound.
void PlayWaited(CQtSoundPlayer& player, int number) { PlayToItsEnd(player, number); }

double SecondsTaken(const std::function<void()>& call)
{
    QElapsedTimer clock;
    clock.start();
    call();
    return static_cast<double>(clock.elapsed()) / 1000.0;
}

// Each bound is the player's own (the recording's length and its half-second
// margin) plus a second for a loaded machine.
constexpr double slack = 1.0;

TEST_P(AlsaStalled, NoCallWaitsBeyondItsBoundAndTheGameAnswersMeanwhile)
{
    std::unique_ptr<CQtSoundPlayer> player;
    EXPECT_LT(SecondsTaken([&] { player = std::make_unique<CQtSoundPlayer>(tones.path()); }), slack);
    for (int round = 0; round < 2; ++round) {
        EXPECT_LT(SecondsTaken([&] { player->StartSound(1); }), slack);
        // The game's timers go on being served while it waits.
        int ticks = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
        tick.start(50);
        EXPECT_LT(SecondsTaken([&] { PlayWaited(*player, 1); }), longSeconds + 0.5 + slack) << round;
        tick.stop();
        EXPECT_GT(ticks, 0);
        EXPECT_FALSE(player->IsPlaying());
        EXPECT_LT(SecondsTaken([&] { PlayWaited(*player, 2); }), shortSeconds + 0.5 + slack) << round;
        EXPECT_FALSE(player->IsPlaying());
    }
    // Its thread held in the device, the player still ends at once.
    EXPECT_LT(SecondsTaken([&] { player.reset(); }), slack);
}

INSTANTIATE_TEST_SUITE_P(Pipe, AlsaStalled, testing::Values(false, true),
                         [](const auto& testInfo) { return testInfo.param ? "OpenedNeverRead" : "NeverOpened"; });

} // namespace
