#include "platform/QtSoundPlayer.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// This process never reaches a sound server: its runtime folder is empty and
// PULSE_SERVER names a socket that does not exist. Set before anything in the
// process touches audio, which is why these tests have an executable of their
// own.
class NoSoundServer : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        runtime = new QTemporaryDir;
        qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + runtime->filePath(QStringLiteral("none"))).toLocal8Bit());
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
    EXPECT_FALSE(player.IsPlaying());

    QElapsedTimer clock;
    clock.start();
    player.PlaySoundAndWait(c.number);
    // A bound against hanging, not a measure of speed: the recording's own
    // length, the player's half-second margin, and a second for a loaded
    // machine.
    EXPECT_LT(clock.elapsed() / 1000.0, c.seconds + 0.5 + 1.0);
    EXPECT_FALSE(player.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Recordings, NoSoundServerPlays,
                         testing::Values(Case{101, 2.7}, Case{102, 0.4}, Case{106, 0.45}, Case{108, 2.6},
                                         Case{109, 0.9}, Case{138, 0.7}),
                         [](const auto& info) { return std::to_string(info.param.number); });

TEST_F(NoSoundServer, StartingSoundsOneAfterAnotherStaysSilent)
{
    CQtSoundPlayer player;
    for (int round = 0; round < 3; ++round)
        for (int number : {101, 109, 102, 108}) {
            player.StartSound(number);
            EXPECT_FALSE(player.IsPlaying()) << number;
        }
}

} // namespace
