#include "screens/VerbolandiaView.h"
#include "screens/ViewState.h"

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

// A view painted the way the window is: the paint routine into the back
// buffer at the client size, then the buffer copied to the window, here an
// image of the same size.
struct CBenchView {
    CSilentHost host;
    CSilentPlayer sounds;
    std::unique_ptr<CVerbolandiaView> view = std::make_unique<CVerbolandiaView>(host, sounds);
    QImage window{benchWidth, benchHeight, QImage::Format_RGB32};

    CBenchView() { view->resize(benchWidth, benchHeight); }
    void Paint()
    {
        view->render(&window);
        benchmark::DoNotOptimize(window.constBits());
    }
    // Laid out, and drawn into a buffer of the client size, as in the window.
    bool Laid() const
    {
        return view->Internals().layout.layoutDone != 0
            && view->BackBuffer().deviceIndependentSize().toSize() == QSize(benchWidth, benchHeight);
    }
};

void FirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<CBenchView>();
        state.ResumeTiming();
        bench->Paint();
        state.PauseTiming();
        if (!bench->Laid()) {
            state.SkipWithError("the first paint made no layout at the client size");
            return;
        }
        bench.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(FirstPaint)->Unit(benchmark::kMillisecond);

void MenuFrame(benchmark::State& state)
{
    CBenchView bench;
    bench.Paint();
    for (auto _ : state)
        bench.Paint();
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
    for (auto _ : state)
        bench.Paint();
}
BENCHMARK(PlayFrame)->Unit(benchmark::kMillisecond);

// Page Down redraws the page at once; its cost is the paint's.
void InstructionsFrame(benchmark::State& state)
{
    CBenchView bench;
    bench.Paint();
    bench.view->OnKeyDown(VK_F1, 1, 0);
    if (bench.view->Session().mode != Instructions) {
        state.SkipWithError("the instructions were not shown");
        return;
    }
    for (auto _ : state)
        bench.Paint();
}
BENCHMARK(InstructionsFrame)->Unit(benchmark::kMillisecond);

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
