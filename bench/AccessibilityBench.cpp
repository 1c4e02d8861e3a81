// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the screens' accessibility costs: the first paint and a change of
// screen (F1 to the Instructions, End back to the Menu, and a right answer's
// new word), each with nobody listening, as on a desktop without an assistive
// technology, and with one listening, which has read the view's tree and gets
// every event. The offscreen platform has no accessibility bus: the listening
// outlet takes the events and drops them, so the figures are the program's
// own share, without the bus's.
#include "game/GameSession.h"
#include "platform/SoundPlayer.h"
#include "screens/KeyRouting.h"
#include "screens/ScreenLayout.h"
#include "screens/VerbolandiaView.h"
#include "screens/ViewAccessibility.h"

#include <benchmark/benchmark.h>

#include "BenchView.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>

#include <memory>

using namespace verbolandia;

namespace {

int eventsSent = 0;
bool listening = false;
bool Listening() { return listening; }
void Drop(QAccessibleEvent* event)
{
    benchmark::DoNotOptimize(event);
    ++eventsSent;
}

// The listener reads the tree as a screen reader does on the start of a
// window: the view's screen, its elements, and their names and places.
void ReadTree(QAccessibleInterface* iface)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        benchmark::DoNotOptimize(child->text(QAccessible::Name));
        benchmark::DoNotOptimize(child->rect());
        ReadTree(child);
    }
}
void ReadTree(CVerbolandiaView& view) { ReadTree(QAccessible::queryAccessibleInterface(&view)); }

// A view not shown, rendered as a first paint; with a listener, which has
// read its tree.
struct CListenedView : CBenchView {
    CListenedView(int width, int height, bool accessible) : CBenchView(width, height, false)
    {
        listening = accessible;
        if (accessible)
            ReadTree(*view);
    }
};

void Sizes(benchmark::internal::Benchmark* b)
{
    for (int accessible : {0, 1})
        b->Args({800, 600, accessible})->Args({1920, 1080, accessible})->Args({3840, 2160, accessible});
    b->ArgNames({"W", "H", "listening"})->Unit(benchmark::kMillisecond);
}

void FirstPaint(benchmark::State& state)
{
    TimeFirstPaints(state, [&] {
        return std::make_unique<CListenedView>(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                               state.range(2) != 0);
    });
}
BENCHMARK(FirstPaint)->Apply(Sizes);

// F1 and End: two whole screens drawn, the Instructions page and the Menu.
void InstructionsAndBack(benchmark::State& state)
{
    CListenedView bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    bench.Render();
    eventsSent = 0;
    for (auto _ : state) {
        bench.view->OnKeyDown(VK_F1, 1, 0);
        bench.view->OnKeyDown(VK_END, 1, 0);
    }
    if (bench.view->Readout().Session().mode != ScreenMode::Menu)
        state.SkipWithError("End did not bring back the Menu");
    state.counters["events"] = benchmark::Counter(eventsSent, benchmark::Counter::kAvgIterations);
}
BENCHMARK(InstructionsAndBack)->Apply(Sizes);

// A right answer: the next word drawn, or the Menu after the fifth.
void NewWord(benchmark::State& state)
{
    CListenedView bench(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    bench.Render();
    const auto press = [&bench](const Rect& r) {
        bench.view->OnLButtonDown(0, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
    };
    const auto startCategory = [&] {
        if (bench.view->Readout().Session().IsGameOver())
            bench.view->OnKeyDown(VK_HOME, 1, 0);
        for (int k = 0; k < 6; ++k)
            if (!bench.view->Readout().Session().played[k]) {
                press(bench.view->Readout().Layout().categoryOvals[k]);
                return;
            }
    };
    startCategory();
    eventsSent = 0;
    for (auto _ : state) {
        press(bench.view->Readout().Layout().choiceOvals[bench.view->Readout().Session().CorrectPosition()]);
        if (bench.view->Readout().Session().mode != ScreenMode::Play) {
            state.PauseTiming();
            startCategory();
            state.ResumeTiming();
        }
    }
    state.counters["events"] = benchmark::Counter(eventsSent, benchmark::Counter::kAvgIterations);
}
BENCHMARK(NewWord)->Apply(Sizes);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallViewAccessibility();
    ReplaceAccessibilityOutlet({&Listening, &Drop});
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
