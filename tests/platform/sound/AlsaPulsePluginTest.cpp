// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AlsaDevice.h"
#include "PulseNullSink.h"
#include "ToneAnalysis.h"

#include "PlayedToItsEnd.h"
#include "platform/QtSoundPlayer.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

using namespace verbolandia;

namespace {

struct Tone {
    int number;
    double hertz;
    double seconds;
};

// The capture's first sound comes back cut at its start: every capture
// opens with this marker and is judged after it.
constexpr Tone marker{1, 300, 0.4};
constexpr Tone longTone{2, 1000, 0.8};
constexpr Tone shortTone{3, 1600, 0.5};

// ALSA's default device played in real time, and heard: ALSA's PulseAudio
// plugin, sending to a private PulseAudio null sink, whose monitor is
// recorded. The player itself finds no server (PULSE_SERVER names a socket
// that is not there), so every sound goes to ALSA's default device, which
// takes samples only as fast as the sink plays them, as a sound card does.
// Set before anything in the process touches audio, which is why these
// tests have an executable of their own.
class AlsaHeard : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        sink = CPulseNullSink::Shared();
        if (!sink)
            return;
        folder = new QTemporaryDir;
        const QString config = folder->filePath(QStringLiteral("config"));
        configured =
            alsadevice::WriteDefault(config,
                                     QStringLiteral("{ type pulse server \"%1\" }").arg(sink->Address().mid(5)));
        qputenv("XDG_CONFIG_HOME", config.toLocal8Bit());
        qputenv("PULSE_SERVER", ("unix:" + folder->filePath(QStringLiteral("none"))).toLocal8Bit());
    }
    static void TearDownTestSuite()
    {
        delete folder;
        folder = nullptr;
    }

    void SetUp() override
    {
        ASSERT_NE(sink, nullptr) << "no private sound server";
        ASSERT_TRUE(configured);
        ASSERT_TRUE(tones.isValid());
        for (const Tone& t : {marker, longTone, shortTone})
            ASSERT_FALSE(
                alsadevice::WriteTone(tones.filePath(QStringLiteral("%1.wav").arg(t.number)), t.hertz, t.seconds)
                    .empty());
    }

    static void WaitUntilQuiet(const CQtSoundPlayer& player)
    {
        const QDeadlineTimer deadline(10000);
        while (player.IsPlaying() && !deadline.hasExpired())
            QTest::qWait(5);
    }

    // The one place these tests wait for a waited sound.
    static void PlayWaited(CQtSoundPlayer& player, int number) { PlayToItsEnd(player, number); }

    // What reaches the sink while the scenario runs, after the marker, until
    // its sounds have ended.
    CWaveSound Capture(CQtSoundPlayer& player, const std::function<void()>& scenario)
    {
        EXPECT_TRUE(sink->StartCapture());
        PlayWaited(player, marker.number);
        scenario();
        WaitUntilQuiet(player);
        QTest::qWait(400);
        const auto captured = sink->StopCapture();
        EXPECT_TRUE(captured.has_value());
        return captured.value_or(CWaveSound{});
    }

    static CToneRun OnlyRun(const CWaveSound& capture, double hertz)
    {
        const auto runs = ToneRuns(capture, hertz);
        EXPECT_EQ(runs.size(), 1u) << hertz << " Hz";
        return runs.empty() ? CToneRun{} : runs.front();
    }

    // A sound comes back whole: as long as it is, within 3 % (the analysis at
    // its ramps) and 20 ms (the device opens a new stream at the server for each
    // sound, and a new stream's first milliseconds come back cut, as the
    // capture's first sound does).
    static void ExpectWhole(const CToneRun& run, double own)
    {
        EXPECT_NEAR(run.Seconds(), own, 0.03 * own + 0.02) << "from " << run.start << " to " << run.end;
    }

    // A tone's length as the analysis sees it, judged on the tone itself at
    // the capture's rate, free of the analysis's rounding at its ramps.
    static double OwnLength(const Tone& t, int rate)
    {
        const auto runs =
            ToneRuns(CWaveSound{rate, 1, 16, wavebuilder::Tone(t.hertz, t.seconds, rate, 0.5)}, t.hertz);
        return runs.empty() ? 0 : runs.front().Seconds();
    }

    static CPulseNullSink* sink;
    static QTemporaryDir* folder;
    static bool configured;
    QTemporaryDir tones;
};

CPulseNullSink* AlsaHeard::sink = nullptr;
QTemporaryDir* AlsaHeard::folder = nullptr;
bool AlsaHeard::configured = false;

TEST_F(AlsaHeard, AStartedSoundIsHeardWhole)
{
    CQtSoundPlayer player(tones.path());
    for (const Tone& t : {longTone, shortTone}) {
        const CWaveSound capture = Capture(player, [&] { player.StartSound(t.number); });
        const double own = OwnLength(t, capture.sampleRate);
        ASSERT_GT(own, 0.9 * t.seconds);
        SCOPED_TRACE(t.number);
        ExpectWhole(OnlyRun(capture, t.hertz), own);
    }
}

TEST_F(AlsaHeard, AWaitedSoundEndsWhenItHasBeenPlayedNotWhenItWasWritten)
{
    CQtSoundPlayer player(tones.path());
    const CWaveSound capture = Capture(player, [&] {
        PlayWaited(player, longTone.number);
        // Had the wait ended when the device took the last sample, this would
        // cut the tone by what the device still held.
        player.StartSound(shortTone.number);
    });
    const CToneRun waited = OnlyRun(capture, longTone.hertz);
    const CToneRun next = OnlyRun(capture, shortTone.hertz);
    const double waitedOwn = OwnLength(longTone, capture.sampleRate);
    ExpectWhole(waited, waitedOwn);
    EXPECT_LE(waited.end, next.start + toneFrameSeconds);
    // Nor does it linger once the sound is over.
    EXPECT_LT(next.start - waited.end, 0.25);
    const double nextOwn = OwnLength(shortTone, capture.sampleRate);
    ExpectWhole(next, nextOwn);
}

TEST_F(AlsaHeard, ANewSoundCutsThePreviousOneOffAtOnce)
{
    CQtSoundPlayer player(tones.path());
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
    // Cut within the device's buffer of the second start; the two never
    // sound together.
    EXPECT_LT(cut.Seconds(), cutAfter + 0.15) << "cut after " << cutAfter << " s";
    EXPECT_LE(cut.end, next.start + toneFrameSeconds);
    const double nextOwn = OwnLength(shortTone, capture.sampleRate);
    ExpectWhole(next, nextOwn);
}

} // namespace
