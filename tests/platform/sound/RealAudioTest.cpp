// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PulseNullSink.h"
#include "ToneAnalysis.h"
#include "WaveBuilder.h"

#include "PlayedToItsEnd.h"
#include "platform/QtSoundPlayer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>

using namespace verbolandia;

using namespace wavebuilder;

namespace {

struct Tone {
    int number;
    double hertz;
    double seconds;
};

// The capture's first sound comes back cut at its start, whatever plays it,
// so every capture opens with this marker and is judged after it.
constexpr Tone marker{1, 300, 0.4};
constexpr Tone longTone{2, 1000, 0.8};
constexpr Tone shortTone{3, 1600, 0.5};
// Stored at another rate, in 8 bits and in stereo, so it is converted on its
// way to the sink.
constexpr Tone convertedTone{4, 2400, 0.6};

void Write(const QString& path, const Bytes& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
}

class RealAudio : public testing::Test {
protected:
    void SetUp() override
    {
        sink = CPulseNullSink::Shared();
        ASSERT_NE(sink, nullptr) << "no private sound server";
        ASSERT_TRUE(tones.isValid());
        for (const Tone& t : {marker, longTone, shortTone})
            Write(tones.filePath(QStringLiteral("%1.wav").arg(t.number)),
                  File({Fmt(1, 22050, 16), Data16(wavebuilder::Tone(t.hertz, t.seconds, 22050, 0.5))}));
        std::vector<std::uint8_t> stereo8;
        for (std::int16_t s : wavebuilder::Tone(convertedTone.hertz, convertedTone.seconds, 11025, 0.5))
            stereo8.insert(stereo8.end(), 2, std::uint8_t((s >> 8) + 128));
        Write(tones.filePath(QStringLiteral("%1.wav").arg(convertedTone.number)),
              File({Fmt(2, 11025, 8), Data8(stereo8)}));
    }

    static void WaitUntilQuiet(const CQtSoundPlayer& player)
    {
        const QDeadlineTimer deadline(10000);
        while (player.IsPlaying() && !deadline.hasExpired())
            QTest::qWait(5);
    }

    // Records what reaches the server while the scenario runs, after the
    // marker, until the scenario's sounds have ended and the server is idle.
    CWaveSound Capture(CQtSoundPlayer& player, const std::function<void()>& scenario)
    {
        EXPECT_TRUE(sink->StartCapture());
        PlayToItsEnd(player, marker.number);
        scenario();
        WaitUntilQuiet(player);
        QTest::qWait(400);
        const auto captured = sink->StopCapture();
        EXPECT_TRUE(captured.has_value());
        return captured.value_or(CWaveSound{});
    }

    // A sound's length as the analysis sees it in the file itself, at the
    // capture's rate: the yardstick for what came back from the server, free
    // of the analysis's own rounding at the ramps.
    static double OwnLength(const QString& path, double hertz, int rate)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QByteArray bytes = file.readAll();
        const auto sound =
            DecodeWave(std::as_bytes(std::span(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
        EXPECT_TRUE(sound.has_value()) << path.toStdString();
        if (!sound)
            return 0;
        const auto runs = ToneRuns(CWaveSound{rate, 1, 16, ToMono(*sound, rate)}, hertz);
        return runs.empty() ? 0 : runs.front().Seconds();
    }

    double OwnLength(const Tone& t, int rate) const
    {
        return OwnLength(tones.filePath(QStringLiteral("%1.wav").arg(t.number)), t.hertz, rate);
    }

    static CToneRun OnlyRun(const CWaveSound& capture, double hertz)
    {
        const auto runs = ToneRuns(capture, hertz);
        EXPECT_EQ(runs.size(), 1u) << hertz << " Hz";
        return runs.empty() ? CToneRun{} : runs.front();
    }

    CPulseNullSink* sink = nullptr;
    QTemporaryDir tones;
};

TEST_F(RealAudio, AStartedSoundReachesTheServerWhole)
{
    CQtSoundPlayer player(tones.path());
    for (const Tone& t : {longTone, convertedTone}) {
        const CWaveSound capture = Capture(player, [&] { player.StartSound(t.number); });
        const double own = OwnLength(t, capture.sampleRate);
        ASSERT_GT(own, 0.9 * t.seconds);
        EXPECT_NEAR(OnlyRun(capture, t.hertz).Seconds(), own, 0.03 * own) << t.number;
    }
}

TEST_F(RealAudio, ABuiltInRecordingReachesTheServerAsLongAsItIs)
{
    // The beep judged against itself: its fades make its audible length
    // shorter than the file, so the file is measured the same way.
    CQtSoundPlayer markers(tones.path());
    CQtSoundPlayer game;
    EXPECT_TRUE(sink->StartCapture());
    PlayToItsEnd(markers, marker.number);
    game.StartSound(106);
    WaitUntilQuiet(game);
    QTest::qWait(400);
    const auto capture = sink->StopCapture();
    ASSERT_TRUE(capture.has_value());
    const double expected = OwnLength(QStringLiteral(":/sounds/106.wav"), 880, capture->sampleRate);
    ASSERT_GT(expected, 0.2);
    EXPECT_NEAR(OnlyRun(*capture, 880).Seconds(), expected, 0.03 * expected);
}

TEST_F(RealAudio, ANewSoundCutsThePreviousOneOffAtOnceAndPlaysWhole)
{
    CQtSoundPlayer player(tones.path());
    // The cut is judged against the time that really passed between the two
    // starts: on a loaded machine the wait can last longer than asked.
    double cutAfter = 0;
    const CWaveSound capture = Capture(player, [&] {
        QElapsedTimer sinceStart;
        player.StartSound(longTone.number);
        sinceStart.start();
        QTest::qWait(300);
        cutAfter = static_cast<double>(sinceStart.elapsed()) / 1000.0;
        player.StartSound(shortTone.number);
    });
    const CToneRun cut = OnlyRun(capture, longTone.hertz);
    const CToneRun next = OnlyRun(capture, shortTone.hertz);
    // Cut within the queue's length of the second start, and silent before
    // the next one starts: the two never sound together.
    EXPECT_LT(cut.Seconds(), cutAfter + 0.15) << "cut after " << cutAfter << " s";
    EXPECT_LE(cut.end, next.start + toneFrameSeconds);
    EXPECT_LT(next.start - cut.end, 0.1);
    const double nextOwn = OwnLength(shortTone, capture.sampleRate);
    EXPECT_NEAR(next.Seconds(), nextOwn, 0.03 * nextOwn);
}

TEST_F(RealAudio, PlaySoundAndWaitReturnsOnlyAfterItsSoundHasEnded)
{
    CQtSoundPlayer player(tones.path());
    const CWaveSound capture = Capture(player, [&] {
        PlayToItsEnd(player, longTone.number);
        // Had the wait returned early, this would cut the first tone short.
        player.StartSound(shortTone.number);
    });
    const CToneRun waited = OnlyRun(capture, longTone.hertz);
    const CToneRun next = OnlyRun(capture, shortTone.hertz);
    const double waitedOwn = OwnLength(longTone, capture.sampleRate);
    EXPECT_NEAR(waited.Seconds(), waitedOwn, 0.03 * waitedOwn);
    EXPECT_LE(waited.end, next.start + toneFrameSeconds);
    // Nor does it linger once the sound is over.
    EXPECT_LT(next.start - waited.end, 0.25);
    const double nextOwn = OwnLength(shortTone, capture.sampleRate);
    EXPECT_NEAR(next.Seconds(), nextOwn, 0.03 * nextOwn);
}

TEST_F(RealAudio, AWaitEndsWhenAnEventServedMeanwhileStartsAnotherSound)
{
    CQtSoundPlayer player(tones.path());
    bool started = false;
    QTimer::singleShot(200, [&] {
        player.StartSound(shortTone.number);
        started = true;
    });
    PlayToItsEnd(player, longTone.number);
    // The wait was for a sound that is gone; it must not go on waiting for
    // the one that replaced it, which is still playing.
    EXPECT_TRUE(started);
    EXPECT_TRUE(player.IsPlaying());
    WaitUntilQuiet(player);
    EXPECT_FALSE(player.IsPlaying());
}

// Numbers nothing plays, and files that are not recordings. With a working
// sound server, so that "not playing" means the player skipped them.
class RealAudioUnplayable : public RealAudio, public testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        RealAudio::SetUp();
        Write(tones.filePath(QStringLiteral("7.wav")), File({Fmt(1, 22050, 16), Data16({})}));
        Write(tones.filePath(QStringLiteral("8.wav")), File({Fmt(1, 22050, 16, 3), Data16({1, 2, 3})}));
        Write(tones.filePath(QStringLiteral("9.wav")), Bytes(1000, std::byte(0x41)));
    }
};

TEST_P(RealAudioUnplayable, IsSkippedBothWaysAndLeavesTheSoundPlaying)
{
    for (const QString& folder : {tones.path(), QStringLiteral(":/sounds")}) {
        CQtSoundPlayer player(folder);
        player.StartSound(folder == tones.path() ? longTone.number : 108);
        ASSERT_TRUE(player.IsPlaying());
        player.StartSound(GetParam());
        EXPECT_TRUE(player.IsPlaying());
        PlayToItsEnd(player, GetParam());
        EXPECT_TRUE(player.IsPlaying());
        WaitUntilQuiet(player);
        EXPECT_FALSE(player.IsPlaying());
    }
}

// 7: no samples; 8: not PCM; 9: not a WAVE file; the rest do not exist (103,
// 104, 105 and 107 are left out of the built-in recordings on purpose).
INSTANTIATE_TEST_SUITE_P(Numbers, RealAudioUnplayable, testing::Values(7, 8, 9, 103, 104, 105, 107, 0, -1, 139));

TEST_F(RealAudio, AnOutputThatNeverPlaysCannotHoldUpAWait)
{
    // A suspended sink takes the stream and plays nothing: the sink's clock
    // never moves, as on a machine whose device hangs.
    ASSERT_TRUE(sink->Pactl({QStringLiteral("suspend-sink"), QStringLiteral("nul"), QStringLiteral("1")}));
    CQtSoundPlayer player(tones.path());
    QElapsedTimer clock;
    clock.start();
    PlayToItsEnd(player, longTone.number);
    const double waited = static_cast<double>(clock.elapsed()) / 1000.0;
    EXPECT_TRUE(sink->Pactl({QStringLiteral("suspend-sink"), QStringLiteral("nul"), QStringLiteral("0")}));
    // A bound against hanging, not a measure of speed: the recording's length
    // plus the player's half-second margin, and a second for a loaded machine.
    EXPECT_LT(waited, longTone.seconds + 0.5 + 1.0);
    EXPECT_FALSE(player.IsPlaying());
}

// The server's faults. Each bound below is the player's own (the recording's
// length and its half-second margin) plus a second for a loaded machine, so
// that a call a hung server holds fails the test.
constexpr double slack = 1.0;

double SecondsTaken(const std::function<void()>& call)
{
    QElapsedTimer clock;
    clock.start();
    call();
    return static_cast<double>(clock.elapsed()) / 1000.0;
}

class RealAudioServerFault : public RealAudio {
protected:
    void TearDown() override
    {
        // Leaves the server as the next test in this process expects it.
        sink->Signal(SIGCONT);
    }

    // What a hung server must not change: no call waits beyond its bound,
    // and a call that does not wait returns at once.
    static void EveryCallKeepsToItsBound(CQtSoundPlayer& player)
    {
        for (int round = 0; round < 2; ++round) {
            EXPECT_LT(SecondsTaken([&] { player.StartSound(longTone.number); }), slack);
            EXPECT_LT(SecondsTaken([&] { PlayToItsEnd(player, shortTone.number); }),
                      shortTone.seconds + 0.5 + slack);
            EXPECT_LT(SecondsTaken([&] { PlayToItsEnd(player, longTone.number); }),
                      longTone.seconds + 0.5 + slack);
        }
    }

    // Once the server answers again, the next sound reaches it whole.
    void TheNextSoundIsHeardWhole(CQtSoundPlayer& player)
    {
        const CWaveSound capture = Capture(player, [&] { player.StartSound(longTone.number); });
        const double own = OwnLength(longTone, capture.sampleRate);
        EXPECT_NEAR(OnlyRun(capture, longTone.hertz).Seconds(), own, 0.03 * own);
    }
};

TEST_F(RealAudioServerFault, AServerStoppedBeforeThePlayerStartsHoldsUpNoCall)
{
    ASSERT_TRUE(sink->Signal(SIGSTOP));
    std::unique_ptr<CQtSoundPlayer> player;
    EXPECT_LT(SecondsTaken([&] { player = std::make_unique<CQtSoundPlayer>(tones.path()); }), slack);
    EveryCallKeepsToItsBound(*player);
    ASSERT_TRUE(sink->Signal(SIGCONT));
    TheNextSoundIsHeardWhole(*player);
    // Made and ended while the server hangs, a player ends at once too.
    ASSERT_TRUE(sink->Signal(SIGSTOP));
    EXPECT_LT(SecondsTaken([&] { player.reset(); }), slack);
}

TEST_F(RealAudioServerFault, AServerStoppedDuringASoundHoldsUpNoCall)
{
    CQtSoundPlayer player(tones.path());
    PlayToItsEnd(player, shortTone.number);
    player.StartSound(longTone.number);
    QTest::qWait(200);
    ASSERT_TRUE(sink->Signal(SIGSTOP));
    EveryCallKeepsToItsBound(player);
    ASSERT_TRUE(sink->Signal(SIGCONT));
    TheNextSoundIsHeardWhole(player);
}

TEST_F(RealAudioServerFault, AServerKilledAndBackThreeSecondsLaterIsHeardAtTheNextSound)
{
    CQtSoundPlayer player(tones.path());
    player.StartSound(longTone.number);
    QTest::qWait(200);
    sink->Kill();
    // Down for longer than the audio library's own reconnection would wait.
    QTest::qWait(3000);
    ASSERT_TRUE(sink->Start()) << sink->Failure().toStdString();
    TheNextSoundIsHeardWhole(player);
}

} // namespace
