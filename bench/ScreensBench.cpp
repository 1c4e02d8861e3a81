#include "screens/VerbolandiaView.h"
#include "screens/ViewState.h"

#include "platform/DrawingSurface.h"
#include "platform/SoundPlayer.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include <memory>

namespace {

// The size of the view in a maximized frame on a 1280 x 800 desktop.
constexpr int benchWidth = 1280;
constexpr int benchHeight = 762;

class CSilentHost final : public IViewHost {
public:
    void SetTitle(const std::string&) override {}
    void ShowAbortMessage(const std::string&) override {}
    void EndProgram() override {}
};

class CSilentPlayer final : public ISoundPlayer {
public:
    void StartSound(int) override {}
    void PlaySoundAndWait(int) override {}
};

struct CBenchView {
    CSilentHost host;
    CSilentPlayer sounds;
    std::unique_ptr<CVerbolandiaView> view = std::make_unique<CVerbolandiaView>(host, sounds);
    QImage frame{benchWidth, benchHeight, QImage::Format_RGB32};

    CBenchView() { view->resize(benchWidth, benchHeight); }
    void Paint()
    {
        CDrawingSurface surface(frame);
        view->OnDraw(surface);
    }
};

void FirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<CBenchView>();
        state.ResumeTiming();
        bench->Paint();
        benchmark::DoNotOptimize(bench->frame.constBits());
        state.PauseTiming();
        bench.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstPaint)->Unit(benchmark::kMillisecond);

void MenuFrame(benchmark::State& state)
{
    CBenchView bench;
    bench.Paint();
    for (auto _ : state) {
        bench.Paint();
        benchmark::DoNotOptimize(bench.frame.constBits());
    }
}
BENCHMARK(MenuFrame)->Unit(benchmark::kMillisecond);

void PlayFrame(benchmark::State& state)
{
    CBenchView bench;
    bench.Paint();
    const Rect oval = bench.view->Internals().layout.categoryOvals[0];
    bench.view->OnLButtonDown(0, (oval.left + oval.right) / 2, (oval.top + oval.bottom) / 2);
    if (bench.view->Session().mode != Play) {
        state.SkipWithError("the category was not chosen");
        return;
    }
    for (auto _ : state) {
        bench.Paint();
        benchmark::DoNotOptimize(bench.frame.constBits());
    }
}
BENCHMARK(PlayFrame)->Unit(benchmark::kMillisecond);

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
