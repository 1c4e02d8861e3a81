// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "SilentPlayer.h"

#include "game/GameSession.h"
#include "game/WordTable.h"
#include "screens/KeyRouting.h"
#include "screens/ScreenLayout.h"
#include "screens/VerbolandiaView.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QImage>

#include <memory>

using namespace verbolandia;

// A view of a given client size for the benchmarks, with no sound, and an
// image of the window it renders into; shown (and waited for until its
// first paint) unless asked otherwise.
struct CBenchView {
    CSilentPlayer sounds;
    std::unique_ptr<CVerbolandiaView> view = std::make_unique<CVerbolandiaView>(sounds);
    QImage window;

    CBenchView(int width, int height, bool shown = true)
    {
        view->resize(width, height);
        const qreal ratio = view->devicePixelRatioF();
        window = QImage(QSize(width, height) * ratio, QImage::Format_RGB32);
        window.setDevicePixelRatio(ratio);
        if (shown) {
            view->show();
            QElapsedTimer waited;
            waited.start();
            while (!Laid() && waited.elapsed() < 10000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        }
    }
    // The client size a benchmark runs at: its two arguments (see Sizes).
    explicit CBenchView(const benchmark::State& state, bool shown = true)
        : CBenchView(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), shown)
    {
    }
    // A paint the system asks for: the paint routine, then the copy.
    void Paint() { view->repaint(); }
    // The first paint of a view not shown, into an image of the window.
    void Render()
    {
        view->render(&window);
        benchmark::DoNotOptimize(window.constBits());
    }
    bool Laid() const { return view->Readout().LayoutDone(); }
    void Click(const Rect& r) { view->OnLButtonDown(0, (r.left + r.right) / 2, (r.top + r.bottom) / 2); }
    const CScreenLayout& Layout() const { return view->Readout().Layout(); }
    // From the first paint, F1: the first page of the Instructions.
    bool ShowInstructions(benchmark::State& state)
    {
        Paint();
        view->OnKeyDown(VK_F1, 1, 0);
        if (Session().mode == ScreenMode::Instructions)
            return true;
        state.SkipWithError("the instructions were not shown");
        return false;
    }
    // From the first paint, a click on the first category: its first word.
    bool ShowPlay(benchmark::State& state)
    {
        Paint();
        if (StartCategory())
            return true;
        state.SkipWithError("the category was not chosen");
        return false;
    }
    const CGameSession& Session() const { return view->Readout().Session(); }
    // From the Menu, the first category not yet played.
    bool StartCategory()
    {
        for (int k = 0; k < CWordTable::categoryCount; ++k) {
            if (!Session().played[k]) {
                Click(Layout().categoryOvals[k]);
                return Session().mode == ScreenMode::Play;
            }
        }
        return false;
    }
};

// Times the first paint of views made afresh by make(), one an iteration,
// each rendered into its window image; making and freeing them is not timed.
template <class Make> void TimeFirstPaints(benchmark::State& state, Make make)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = make();
        state.ResumeTiming();
        bench->Render();
        state.PauseTiming();
        if (!bench->Laid()) {
            state.SkipWithError("the first paint made no layout");
            return;
        }
        bench.reset();
        state.ResumeTiming();
    }
}
