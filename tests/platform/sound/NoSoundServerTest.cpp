// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaDevice.h"
#include "GivesUpSoon.h"

#include "PlayedToItsEnd.h"
#include "platform/QtSoundPlayer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

using namespace verbolandia;

namespace {

// This process never reaches a sound server: its runtime folder is empty and
// PULSE_SERVER names a socket that does not exist; and ALSA's default device
// is a card that is not there, as on a machine without a sound device. Set
// before anything in the process touches audio, which is why these tests
// have an executable of their own.
class NoSoundServer : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        runtime = new QTemporaryDir;
        qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + runtime->filePath(QStringLiteral("none"))).toLocal8Bit());
        const QString config = runtime->filePath(QStringLiteral("config"));
        if (alsadevice::WriteDefault(config, alsadevice::MissingCard()))
            qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
    }
    static void TearDownTestSuite()
    {
        delete runtime;
        runtime = nullptr;
    }
    static QTemporaryDir* runtime;
};

QTemporaryDir* NoSoundServer::runtime = nullptr;

struct Case {
    int number;
    double seconds;
};

void PrintTo(const Case& c, std::ostream* os) { *os << "sound " << c.number << ", " << c.seconds << " s long"; }

class NoSoundServerPlays : public NoSoundServer, public testing::WithParamInterface<Case> {};

TEST_P(NoSoundServerPlays, NothingAndNeitherCallHangs)
{
    const Case c = GetParam();
    CQtSoundPlayer player;
    player.StartSound(c.number);
    EXPECT_TRUE(GivesUpSoon(player));

    QElapsedTimer clock;
    clock.start();
    PlayToItsEnd(player, c.number);
    // A bound against hanging, not a measure of speed: the recording's own
    // length, the player's half-second margin, and a second for a loaded
    // machine.
    EXPECT_LT(static_cast<double>(clock.elapsed()) / 1000.0, c.seconds + 0.5 + 1.0);
    EXPECT_FALSE(player.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Recordings, NoSoundServerPlays,
                         testing::Values(Case{101, 2.7}, Case{102, 0.4}, Case{106, 0.45}, Case{108, 2.6},
                                         Case{109, 0.9}, Case{138, 0.7}),
                         [](const auto& testInfo) { return std::to_string(testInfo.param.number); });

TEST_F(NoSoundServer, StartingSoundsOneAfterAnotherStaysSilent)
{
    // The two long recordings among them last 2.6 s and more: each is given
    // up well before its own length, not waited out.
    CQtSoundPlayer player;
    for (int round = 0; round < 3; ++round)
        for (int number : {101, 109, 102, 108}) {
            player.StartSound(number);
            EXPECT_TRUE(GivesUpSoon(player)) << number;
        }
}

TEST_F(NoSoundServer, AWaitForALongRecordingEndsWhenTheConnectionFails)
{
    // The introduction lasts 2.6 s; with nothing to play it to, the wait
    // ends when the player learns so, far inside the recording's length.
    CQtSoundPlayer player;
    QElapsedTimer clock;
    clock.start();
    PlayToItsEnd(player, 101);
    EXPECT_LT(clock.elapsed(), 1000);
}

} // namespace
