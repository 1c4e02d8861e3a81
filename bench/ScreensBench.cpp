// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The cost of the frames the player sees, each painted as the window paints
// it: the view is a shown window of the offscreen platform, and a frame is
// the paint routine (or a handler's redraw) into the back buffer, then the
// buffer copied to the window's backing store, as the handler's repaint or
// the system's paint does it.
//
// Every frame is timed at three client sizes. The device-pixel ratio is the
// screen's: run once as it is and once with QT_SCALE_FACTOR=2 (a 1920 x 1080
// client at ratio 2 is a 4K screen). bench/run-benchmarks.sh does both.
#include "BenchView.h"

#include "game/GameSession.h"
#include "game/WordTable.h"
#include "instructions/PageBuffer.h"
#include "platform/DrawingSurface.h"
#include "print/PrintInstructions.h"
#include "screens/KeyRouting.h"
#include "screens/MenuScreen.h"
#include "screens/ScreenLayout.h"
#include "screens/SessionFont.h"
#include "screens/VerbolandiaView.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <memory>

using namespace verbolandia;

namespace {

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Args({800, 600})->Args({1920, 1080})->Args({3840, 2160})->Unit(benchmark::kMillisecond);
}

// Warm: the font caches of the process survive between iterations; the
// cold first paint is verbolandia_cold_paint's.
void FirstPaint(benchmark::State& state)
{
    TimeFirstPaints(state, [&] { return std::make_unique<CBenchView>(state, false); });
}
BENCHMARK(FirstPaint)->Apply(Sizes);

void MenuRepaint(benchmark::State& state)
{
    CBenchView bench(state);
    bench.Paint();
    for (auto _ : state)
        bench.Paint();
}
BENCHMARK(MenuRepaint)->Apply(Sizes);

// The whole Menu drawn again, as the paint routine draws it on any surface
// (the frame's own draws of the Menu do the same on the back buffer).
void MenuDraw(benchmark::State& state)
{
    CBenchView bench(state);
    bench.Paint();
    for (auto _ : state) {
        CDrawingSurface surface(bench.window);
        bench.view->OnDraw(surface);
    }
    benchmark::DoNotOptimize(bench.window.constBits());
}
BENCHMARK(MenuDraw)->Apply(Sizes);

// A right answer: the whole paint routine with the next word, then the copy.
void PlayNewWord(benchmark::State& state)
{
    CBenchView bench(state);
    if (!bench.ShowPlay(state))
        return;
    for (auto _ : state) {
        bench.Click(bench.Layout().choiceOvals[bench.Session().CorrectPosition()]);
        if (bench.Session().mode != ScreenMode::Play) {
            state.PauseTiming();
            if (bench.Session().IsGameOver())
                bench.view->OnKeyDown(VK_HOME, 1, 0);
            if (!bench.StartCategory()) {
                state.SkipWithError("no category to play");
                return;
            }
            state.ResumeTiming();
        }
    }
}
BENCHMARK(PlayNewWord)->Apply(Sizes);

void PlayRepaint(benchmark::State& state)
{
    CBenchView bench(state);
    if (!bench.ShowPlay(state))
        return;
    for (auto _ : state)
        bench.Paint();
}
BENCHMARK(PlayRepaint)->Apply(Sizes);

// A wrong answer: the points header alone, then the copy.
void PointsHeader(benchmark::State& state)
{
    CBenchView bench(state);
    if (!bench.ShowPlay(state))
        return;
    const int wrong = (bench.Session().CorrectPosition() + 1) % CWordTable::choiceCount;
    for (auto _ : state) {
        bench.Click(bench.Layout().choiceOvals[wrong]);
    }
    if (bench.Session().pointsOnOffer == 4)
        state.SkipWithError("the click was not a wrong answer");
}
BENCHMARK(PointsHeader)->Apply(Sizes);

// Page Down shows the next page, as a player turns pages: after reading the
// one shown, by which time the pages next to it are drawn ahead.
void InstructionsPageTurn(benchmark::State& state)
{
    CBenchView bench(state);
    if (!bench.ShowInstructions(state))
        return;
    for (auto _ : state) {
        state.PauseTiming();
        bench.view->FinishDrawingAhead();
        state.ResumeTiming();
        bench.view->OnKeyDown(VK_NEXT, 1, 0);
    }
}
BENCHMARK(InstructionsPageTurn)->Apply(Sizes);

// Page Down held down: each turn comes before the page is drawn ahead, and
// waits for it or draws it.
void InstructionsRapidPageTurn(benchmark::State& state)
{
    CBenchView bench(state);
    if (!bench.ShowInstructions(state))
        return;
    for (auto _ : state)
        bench.view->OnKeyDown(VK_NEXT, 1, 0);
}
BENCHMARK(InstructionsRapidPageTurn)->Apply(Sizes);

void InstructionsRepaint(benchmark::State& state)
{
    CBenchView bench(state);
    if (!bench.ShowInstructions(state))
        return;
    for (auto _ : state)
        bench.Paint();
}
BENCHMARK(InstructionsRepaint)->Apply(Sizes);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
