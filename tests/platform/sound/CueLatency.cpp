// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Measures how long a sound takes from its call to its first audible sample
// at a private null sink, with the player idle before each call: the figure
// an idle game must keep small. A benchmark, not a test: it prints the
// figures and never fails on them.
//   sound_cue_latency [cues]
#include "PulseNullSink.h"
#include "WaveBuilder.h"

#include "platform/QtSoundPlayer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

using namespace verbolandia;

namespace {

using Clock = std::chrono::steady_clock;

constexpr int captureRate = 44100;
// Read in pieces of 2 ms, so a piece's arrival dates its samples closely.
constexpr int framesPerRead = captureRate / 500;

struct Piece {
    Clock::time_point arrived;
    std::vector<std::int16_t> samples; // stereo
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int cues = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    if (!CPulseNullSink::Shared()) {
        std::fprintf(stderr, "no private sound server\n");
        return 2;
    }
    QTemporaryDir tones;
    {
        using namespace wavebuilder;
        QFile file(tones.filePath(QStringLiteral("1.wav")));
        if (!file.open(QIODevice::WriteOnly))
            return 2;
        const Bytes bytes = File({Fmt(1, 22050, 16), Data16(Tone(1000, 0.2, 22050, 0.5))});
        file.write(reinterpret_cast<const char*>(bytes.data()), qint64(bytes.size()));
    }

    const pa_sample_spec format{PA_SAMPLE_S16LE, captureRate, 2};
    pa_buffer_attr attributes{};
    attributes.maxlength = std::uint32_t(-1);
    attributes.fragsize = framesPerRead * 4;
    int error = 0;
    pa_simple* capture = pa_simple_new(nullptr, "cue latency", PA_STREAM_RECORD, "nul.monitor", "capture", &format,
                                       nullptr, &attributes, &error);
    if (!capture) {
        std::fprintf(stderr, "cannot record the sink\n");
        return 2;
    }
    std::mutex mutex;
    std::vector<Piece> pieces;
    std::atomic<bool> recording{true};
    std::thread recorder([&] {
        while (recording) {
            Piece piece{{}, std::vector<std::int16_t>(framesPerRead * 2)};
            if (pa_simple_read(capture, piece.samples.data(), piece.samples.size() * 2, &error) < 0)
                break;
            piece.arrived = Clock::now();
            std::lock_guard lock(mutex);
            pieces.push_back(std::move(piece));
        }
    });

    CQtSoundPlayer player(tones.path());
    const auto PlayToItsEnd = [](CQtSoundPlayer& p, int number) {
        QSignalSpy ended(&p, &ISoundPlayer::WaitedSoundEnded);
        if (p.StartWaitedSound(number))
            ended.wait(10000);
    };
    // The capture delivers its first second late and in bulk, and its first
    // sound comes back cut: a second of it, and a sound, go uncounted.
    QTest::qWait(1000);
    PlayToItsEnd(player, 1);
    std::vector<double> latencies;
    for (int i = 0; i < cues; ++i) {
        // Idle long enough for the stream to be paused again.
        QTest::qWait(700);
        const Clock::time_point cue = Clock::now();
        PlayToItsEnd(player, 1);
        QTest::qWait(100);
        std::lock_guard lock(mutex);
        for (const Piece& piece : pieces) {
            if (piece.arrived < cue)
                continue;
            const auto loud = std::find_if(piece.samples.begin(), piece.samples.end(),
                                           [](std::int16_t s) { return std::abs(int(s)) > 1000; });
            if (loud == piece.samples.end())
                continue;
            const double after = double(piece.samples.end() - loud) / 2 / captureRate;
            const double at = std::chrono::duration<double>(piece.arrived - cue).count() - after;
            latencies.push_back(at * 1000);
            break;
        }
        pieces.clear();
    }
    recording = false;
    recorder.join();
    pa_simple_free(capture);
    if (latencies.empty()) {
        std::fprintf(stderr, "nothing was heard\n");
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("cue to first audible sample at the sink, %zu idle cues: median %.1f ms, max %.1f ms "
                "(each includes up to 2 ms of the capture's own delivery)\n",
                latencies.size(), latencies[latencies.size() / 2], latencies.back());
    return 0;
}
