// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaDevice.h"
#include "PulseNullSink.h"
#include "ToneAnalysis.h"

#include "PlayedToItsEnd.h"
#include "platform/QtSoundPlayer.h"

#include <QDeadlineTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

using namespace verbolandia;

namespace {

using Samples = std::vector<std::int16_t>;

// The one place this test waits for a waited sound.
void PlayWaited(CQtSoundPlayer& player, int number) { PlayToItsEnd(player, number); }

bool Ends(const CQtSoundPlayer& player)
{
    const QDeadlineTimer deadline(10000);
    while (player.IsPlaying() && !deadline.hasExpired())
        QTest::qWait(5);
    return !player.IsPlaying();
}

// A sound server that starts after the game: the sounds before it go to
// ALSA's default device (here the file plugin), and the first sound after
// it goes to the server, with the same player. The process starts with no
// server (PULSE_SERVER names a socket not there), which is why this test
// has an executable of its own; the server then started takes that name.
TEST(ServerLater, TheFirstSoundAfterTheServerStartsGoesToIt)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    qputenv("XDG_RUNTIME_DIR", folder.path().toLocal8Bit());
    qputenv("PULSE_SERVER", ("unix:" + folder.filePath(QStringLiteral("none"))).toLocal8Bit());
    const QString out = folder.filePath(QStringLiteral("out.raw"));
    const int fd = open(out.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    const QString config = folder.filePath(QStringLiteral("config"));
    ASSERT_TRUE(alsadevice::WriteDefault(config, alsadevice::FileOnDescriptor(fd)));
    qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());

    const Samples before = alsadevice::WriteTone(folder.filePath(QStringLiteral("1.wav")), 700, 0.5);
    ASSERT_FALSE(alsadevice::WriteTone(folder.filePath(QStringLiteral("2.wav")), 300, 0.4).empty());
    ASSERT_FALSE(alsadevice::WriteTone(folder.filePath(QStringLiteral("3.wav")), 1600, 0.6).empty());

    auto player = std::make_unique<CQtSoundPlayer>(folder.path());
    player->StartSound(1);
    ASSERT_TRUE(Ends(*player));

    CPulseNullSink* sink = CPulseNullSink::Shared();
    ASSERT_NE(sink, nullptr) << "no private sound server";
    ASSERT_TRUE(sink->StartCapture());
    // The capture's first sound comes back cut at its start: a marker first.
    PlayWaited(*player, 2);
    player->StartSound(3);
    EXPECT_TRUE(Ends(*player));
    QTest::qWait(400);
    const auto capture = sink->StopCapture();
    ASSERT_TRUE(capture.has_value());
    const auto runs = ToneRuns(*capture, 1600);
    ASSERT_EQ(runs.size(), 1u) << "the sound after the server did not reach it once";
    EXPECT_NEAR(runs.front().Seconds(), 0.6, 0.1);
    // The device got the first sound whole, and nothing more: read once the
    // player, and with it the device, is gone.
    player.reset();
    EXPECT_TRUE(alsadevice::ReadRaw(out) == before);
    close(fd);
}

} // namespace
