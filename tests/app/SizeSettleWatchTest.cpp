// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SizeSettleWatch.h"

#include <QElapsedTimer>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

using namespace verbolandia;

using namespace std::chrono_literals;

namespace {

// One interval is a minute, far beyond the wait of the test, so the window
// settles within that wait only if the other interval was taken.
struct IntervalCase {
    const char* name;
    bool placed;
    CSizeSettleWatch::Intervals intervals;
};

// By its name: the bytes GoogleTest would print otherwise hold a pointer,
// and would give the test another name in every build.
void PrintTo(const IntervalCase& c, std::ostream* out) { *out << c.name; }

class SizeSettleInterval : public testing::TestWithParam<IntervalCase> {};

const IntervalCase intervalCases[] = {
    {"PlacedTakesTheShortInterval", true, {.quiet = 60s, .confirmed = 50ms, .bound = 120s}},
    {"NotPlacedTakesTheLongInterval", false, {.quiet = 50ms, .confirmed = 60s, .bound = 120s}},
};

} // namespace

TEST_P(SizeSettleInterval, SettlesAfterTheIntervalThatThePlacementChooses)
{
    const IntervalCase& c = GetParam();
    QMainWindow window;
    int settled = 0;
    int asked = 0;
    new CSizeSettleWatch(
        window, c.intervals, [] { return true; },
        [&] {
            ++asked;
            return c.placed;
        },
        [&] { ++settled; });
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 20000));
    EXPECT_GT(asked, 0);
    // Once settled, further changes are not watched and nothing is told twice.
    const int askedBeforeSettling = asked;
    window.setWindowState(Qt::WindowNoState);
    window.resize(500, 400);
    window.setWindowState(Qt::WindowMaximized);
    QTest::qWait(200);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(asked, askedBeforeSettling);
}

INSTANTIATE_TEST_SUITE_P(Placement, SizeSettleInterval, testing::ValuesIn(intervalCases),
                         [](const testing::TestParamInfo<IntervalCase>& param) {
                             return std::string(param.param.name);
                         });

// A window the window system tiles in place of maximizing it (sway answers
// the maximized state with a plain one, at the size of the tile) counts as
// placed: with the long interval and the bound far beyond the test's wait,
// it settles only by the short one.
TEST(SizeSettleWatch, ATiledWindowSettlesAfterTheShortIntervalThoughNeverMaximized)
{
    QMainWindow window;
    int settled = 0;
    auto* watch = new CSizeSettleWatch(
        window, {.quiet = 60s, .confirmed = 50ms, .bound = 120s}, [] { return true; }, [] { return false; },
        [&] { ++settled; });
    watch->AskTiled([&] { return !window.isMaximized(); });
    window.resize(600, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 20000));
    EXPECT_FALSE(window.isMaximized());
}

// The window system places the window by a change the toolkit sends no
// event for (on X11 the window manager's properties on the window, its
// frame told late or never): told so, the watch applies the rule again and
// the window settles by the short interval, a minute before the long one.
TEST(SizeSettleWatch, APlacementToldWithoutAnEventOfTheToolkitSettlesByTheShortInterval)
{
    QMainWindow window;
    int settled = 0;
    bool placed = false;
    auto* watch = new CSizeSettleWatch(
        window, {.quiet = 60s, .confirmed = 50ms, .bound = 120s}, [] { return true; }, [&] { return placed; },
        [&] { ++settled; });
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(100);
    EXPECT_EQ(settled, 0);
    placed = true;
    watch->Reconsider();
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 20000));
}

// A window system that never gets ready (a window manager that never frames
// the window) holds the window back only until the bound.
TEST(SizeSettleWatch, AWindowSystemNeverReadySettlesAtTheBound)
{
    QMainWindow window;
    int settled = 0;
    QElapsedTimer sinceShown;
    new CSizeSettleWatch(
        window, {.quiet = 20ms, .confirmed = 20ms, .bound = 400ms}, [] { return false; }, [] { return true; },
        [&] { ++settled; });
    sinceShown.start();
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 20000));
    // Qt's coarse timers may fire up to 5 % early.
    EXPECT_GE(sinceShown.elapsed(), 380);
}

namespace {

// The rule of when the wait runs, row by row as the window system reports
// the window.
struct WaitCase {
    const char* name;
    CSettleCase now;
    ESettleWait wait;
};

void PrintTo(const WaitCase& c, std::ostream* out) { *out << c.name; }

class SettleWait : public testing::TestWithParam<WaitCase> {};

const WaitCase waitCases[] = {
    // Nothing is on the screen yet, whatever else is said of the window.
    {"UnexposedWaitsForNothing", {.tiled = true, .placed = true}, ESettleWait::None},
    // Exposed, and nothing shows the window placed: the long wait.
    {"NotPlacedTakesTheLongWait", {.exposed = true}, ESettleWait::Quiet},
    // Framed on the screen, whatever the state: the short wait.
    {"PlacedTakesTheShortWait", {.exposed = true, .placed = true}, ESettleWait::Confirmed},
    // A tile in place of the maximized state: the short wait.
    {"TiledTakesTheShortWait", {.exposed = true, .tiled = true}, ESettleWait::Confirmed},
};

} // namespace

TEST_P(SettleWait, FollowsTheTable)
{
    const WaitCase& c = GetParam();
    EXPECT_EQ(SettleWaitFor(c.now), c.wait);
}

INSTANTIATE_TEST_SUITE_P(Rule, SettleWait, testing::ValuesIn(waitCases),
                         [](const testing::TestParamInfo<WaitCase>& param) {
                             return std::string(param.param.name);
                         });
