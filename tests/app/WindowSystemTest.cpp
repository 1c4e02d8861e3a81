// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StartUpTrace.h"
#include "app/WaylandWindowSystem.h"
#include "app/WindowSystemChoice.h"

#include <QMainWindow>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

// What showing the window asked of the start-up, in order.
struct CRecordingPicture final : IStartUpPicture {
    // Each call is only appended to asked, so a test can compare both which steps were taken and
    // in what order; nothing is drawn.
    void DrawAhead() override { asked.push_back("draw ahead"); }
    void PrepareUnseen() override { asked.push_back("prepare unseen"); }
    std::vector<std::string> asked;
};

// Counts matches that do not overlap, by walking a regex iterator to its end: "a step" counted in
// "a step, a step" gives 2, and a text without a match gives 0.
std::ptrdiff_t Count(const std::string& text, const std::string& pattern)
{
    // Named rather than built in the call below, because the iterator keeps a pointer to the
    // expression and would otherwise outlive it.
    const std::regex re(pattern);
    return std::distance(std::sregex_iterator(text.begin(), text.end(), re), std::sregex_iterator());
}

} // namespace

TEST(WindowSystem, ThePlatformOfTheTestsTellsNothingAndLeavesTheWindowItsFrame)
{
    // The tests run on the offscreen platform: neither an X11 nor a Wayland
    // window system is chosen for it.
    const std::unique_ptr<IWindowSystem> system = MakeWindowSystem();
    // Fatal, since the lines that follow dereference the pointer.
    ASSERT_NE(system, nullptr);
    const std::unique_ptr<IStartUpTrace> trace = StartUpTraceFromEnvironment();
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    int changes = 0;
    // The callback counts into a local by reference; the count is read last, so it covers the
    // preparing, the showing and the events handled after it.
    system->Prepare(window, QRect(0, 0, 800, 600), [&changes](EWindowSystemChange) { ++changes; });
    EXPECT_FALSE(window.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(system->CaptionDrawer(), ECaptionDrawer::WindowSystem);
    const CWindowSystemSaid said = system->Said(window);
    EXPECT_TRUE(said.framed);
    EXPECT_FALSE(said.placed);
    EXPECT_FALSE(said.tiled);
    EXPECT_FALSE(system->MaximizedGeometry(window).has_value());
    EXPECT_FALSE(system->KeepOnScreen(window));

    // Shown maximized, with nothing drawn ahead: showing does not wait.
    CRecordingPicture picture;
    system->Show(window, picture, *trace);
    EXPECT_TRUE(window.isMaximized());
    EXPECT_TRUE(window.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Lets work queued by the showing run before the record is read, so that a late request would
    // be seen too.
    QCoreApplication::processEvents();
    // Passes on an empty record as well: with the size check below, either no request or a single
    // "prepare unseen" is accepted, and "draw ahead" never is.
    for (const std::string& asked : picture.asked)
        EXPECT_EQ(asked, "prepare unseen");
    EXPECT_LE(picture.asked.size(), 1u);
    EXPECT_EQ(changes, 0);
}

// Wayland shows a window only once the compositor has sized it: the Menu
// is drawn ahead before showing and prepared after it, in that order, for
// a frameless window in the maximized state.
TEST(WindowSystem, OnWaylandTheMenuIsDrawnAheadWhileShowingWaitsAndPreparedAfter)
{
    // Made directly, not through MakeWindowSystem, which would not choose it on the platform the
    // tests run on.
    CWaylandWindowSystem wayland;
    const std::unique_ptr<IStartUpTrace> trace = StartUpTraceFromEnvironment();
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    wayland.Prepare(window, QRect(), [](EWindowSystemChange) {});
    EXPECT_TRUE(window.windowFlags() & Qt::FramelessWindowHint);
    CRecordingPicture picture;
    wayland.Show(window, picture, *trace);
    EXPECT_TRUE(window.isMaximized());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(picture.asked, (std::vector<std::string>{"draw ahead", "prepare unseen"}));
}

TEST(WindowSystem, OnWaylandAPlainStateIsTheCompositorsTileAndTheLaidOutSizeIsKeptByTheViewToo)
{
    CWaylandWindowSystem wayland;
    QMainWindow window;
    auto* view = new QWidget;
    window.setCentralWidget(view);
    // The window is given a size and shown first, so that the layout has run and the view has a
    // size of its own to be kept.
    window.resize(640, 480);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The same window goes from maximized to no state, and only the second is told as tiled: the
    // answer follows the window's current state.
    window.setWindowState(Qt::WindowMaximized);
    EXPECT_FALSE(wayland.Said(window).tiled);
    window.setWindowState(Qt::WindowNoState);
    EXPECT_TRUE(wayland.Said(window).tiled);
    EXPECT_TRUE(wayland.Said(window).framed);
    EXPECT_FALSE(wayland.Said(window).placed);

    const QSize frameSize = window.size();
    const QSize viewSize = view->size();
    // A widget's minimum size is 0 x 0 by default, so with an empty view the minimum check below
    // could pass without FixSize having done anything.
    ASSERT_FALSE(viewSize.isEmpty());
    wayland.FixSize(window);
    EXPECT_EQ(window.minimumSize(), frameSize);
    EXPECT_EQ(window.maximumSize(), frameSize);
    // A smaller configure of a tiling compositor, which the toolkit takes
    // over the window's fixed size, must leave the view as it was laid out.
    EXPECT_EQ(view->minimumSize(), viewSize);
    EXPECT_EQ(view->maximumSize(), viewSize);
}

TEST(StartUpTrace, FollowsTheWindowUntilTheFirstPaintThatIsNotHeldAndThenWritesNoMore)
{
    // Set only while the trace is made and removed at once, so that traces made by later tests
    // stay silent; this one must go on writing without it.
    qputenv("VERBOLANDIA_STARTUP_TRACE", "1");
    const std::unique_ptr<IStartUpTrace> trace = StartUpTraceFromEnvironment();
    qunsetenv("VERBOLANDIA_STARTUP_TRACE");
    QMainWindow window;
    auto* view = new QWidget;
    window.setCentralWidget(view);
    window.resize(320, 200);
    bool held = true;
    int paints = 0;
    struct CPaintCount final : QObject {
        int& count;
        explicit CPaintCount(int& c) : count(c) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint)
                ++count;
            // False passes the event on, so the view still paints and the counter only watches.
            return false;
        }
    } counter(paints);
    view->installEventFilter(&counter);

    // From here to the end of the capture, results are kept in variables instead of asserted: a
    // fatal assertion would return with the capture still open, and the next test to start one
    // would abort.
    testing::internal::CaptureStderr();
    trace->Step("a step");
    trace->Follow(window, *view, [&held] { return held; });
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    const bool paintedHeld = QTest::qWaitFor([&] { return paints > 0; });
    // The trace's predicate reads this flag by reference. No events run between this line and the
    // update, so any paint counted above the number saved next is one that is not held.
    held = false;
    const int before = paints;
    view->update();
    const bool paintedFirst = QTest::qWaitFor([&] { return paints > before; });
    // Once the first paint's flush is told, the trace lets the window go.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    const int afterFirst = paints;
    view->update();
    const bool paintedAgain = QTest::qWaitFor([&] { return paints > afterFirst; });
    QCoreApplication::processEvents();
    const std::string out = testing::internal::GetCapturedStderr();

    ASSERT_TRUE(exposed && paintedHeld && paintedFirst && paintedAgain) << out;
    // The raw string hands \n to the regex, which reads it as a line end, so "a step" must close
    // its line, as in "startup 12.3 ms a step".
    EXPECT_EQ(Count(out, R"(startup +[0-9]+\.[0-9] ms a step\n)"), 1) << out;
    // At least one, because a window may be shown or painted more than once while held; the lines
    // for the first paint that is not held must come exactly once.
    EXPECT_GE(Count(out, R"(ms show frame\n)"), 1) << out;
    EXPECT_GE(Count(out, R"(ms view paint [0-9]+x[0-9]+ picture\n)"), 1) << out;
    EXPECT_EQ(Count(out, R"(ms view paint [0-9]+x[0-9]+ first\n)"), 1) << out;
    EXPECT_EQ(Count(out, R"(ms view paint flushed \(first\)\n)"), 1) << out;
    EXPECT_EQ(Count(out, R"(ms ivory flushed\n)"), 1) << out;
    // The paint after the first is not followed.
    EXPECT_LT(Count(out, R"(ms view paint [0-9]+x[0-9]+ (picture|first)\n)"), paints) << out;
}

TEST(StartUpTrace, WithoutTheVariableWritesNothing)
{
    // The variable may have been inherited from the shell that runs the tests.
    qunsetenv("VERBOLANDIA_STARTUP_TRACE");
    const std::unique_ptr<IStartUpTrace> trace = StartUpTraceFromEnvironment();
    QMainWindow window;
    auto* view = new QWidget;
    window.setCentralWidget(view);
    testing::internal::CaptureStderr();
    trace->Step("a step");
    // Never held, so the very first paint would be reported if the trace were on.
    trace->Follow(window, *view, [] { return false; });
    window.show();
    const bool exposed = QTest::qWaitForWindowExposed(&window);
    QCoreApplication::processEvents();
    const std::string out = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(exposed);
    // Looks only for the word that begins a trace line, so that other messages on the standard
    // error do not fail the test.
    EXPECT_EQ(out.find("startup"), std::string::npos) << out;
}
