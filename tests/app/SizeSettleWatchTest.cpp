// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SizeSettleWatch.h"

#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

using namespace std::chrono_literals;

namespace {

// One interval is a minute, far beyond the wait of the test, so the window
// settles within that wait only if the other interval was taken.
struct IntervalCase {
    const char* name;
    bool sizeConfirmed;
    CSizeSettleWatch::Intervals intervals;
};

// By its name: the bytes GoogleTest would print otherwise hold a pointer,
// and would give the test another name in every build.
void PrintTo(const IntervalCase& c, std::ostream* out) { *out << c.name; }

class SizeSettleInterval : public testing::TestWithParam<IntervalCase> {};

const IntervalCase intervalCases[] = {
    {"ConfirmedSizeTakesTheShortInterval", true, {.quiet = 60s, .confirmed = 50ms, .bound = 120s}},
    {"UnconfirmedSizeTakesTheLongInterval", false, {.quiet = 50ms, .confirmed = 60s, .bound = 120s}},
};

} // namespace

TEST_P(SizeSettleInterval, SettlesAfterTheIntervalThatTheConfirmationChooses)
{
    const IntervalCase& c = GetParam();
    QMainWindow window;
    int settled = 0;
    int asked = 0;
    int toldConfirmed = 0;
    auto* watch = new CSizeSettleWatch(
        window, c.intervals, [] { return true; },
        [&] {
            ++asked;
            return c.sizeConfirmed;
        },
        [&] { ++settled; });
    watch->WhenConfirmed([&] {
        EXPECT_EQ(settled, 0) << "told of a confirmed size after settling";
        EXPECT_TRUE(window.isMaximized());
        ++toldConfirmed;
    });
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 20000));
    EXPECT_GT(asked, 0);
    // Told of the confirmed size before settling, and only of a confirmed one.
    if (c.sizeConfirmed)
        EXPECT_GT(toldConfirmed, 0);
    else
        EXPECT_EQ(toldConfirmed, 0);
    const int toldBeforeSettling = toldConfirmed;
    // Once settled, further changes are not watched and nothing is told twice.
    window.setWindowState(Qt::WindowNoState);
    window.resize(500, 400);
    window.setWindowState(Qt::WindowMaximized);
    QTest::qWait(200);
    EXPECT_EQ(settled, 1);
    EXPECT_EQ(toldConfirmed, toldBeforeSettling);
}

INSTANTIATE_TEST_SUITE_P(Confirmation, SizeSettleInterval, testing::ValuesIn(intervalCases),
                         [](const testing::TestParamInfo<IntervalCase>& param) {
                             return std::string(param.param.name);
                         });

// A window the window system tiles in place of maximizing it (sway answers
// the maximized state with a plain one, at the size of the tile) counts as
// placed at a confirmed size: with the long interval and the bound far
// beyond the test's wait, it settles only by the short one.
TEST(SizeSettleWatch, ATiledWindowSettlesAfterTheShortIntervalThoughNeverMaximized)
{
    QMainWindow window;
    int settled = 0;
    int toldConfirmed = 0;
    auto* watch = new CSizeSettleWatch(
        window, {.quiet = 60s, .confirmed = 50ms, .bound = 120s}, [] { return true; }, [] { return false; },
        [&] { ++settled; });
    watch->AskTiled([&] { return !window.isMaximized(); });
    watch->WhenConfirmed([&] { ++toldConfirmed; });
    window.resize(600, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 20000));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_GT(toldConfirmed, 0);
}

namespace {

// The rule of when the wait runs and when the Menu may be drawn as a
// picture, row by row as the window system reports the window.
struct StepCase {
    const char* name;
    CSettleCase now;
    ESettleWait wait;
    bool picture;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class SettleStep : public testing::TestWithParam<StepCase> {};

constexpr CSettleCase Exposed(bool maximized, bool tiled, bool fillsArea, bool sizeGiven)
{
    return {
        .exposed = true, .maximized = maximized, .tiled = tiled, .fillsArea = fillsArea, .sizeGiven = sizeGiven};
}

const StepCase stepCases[] = {
    // Nothing is on the screen yet, whatever else is said of the window.
    {"UnexposedWaitsForNothing",
     {.maximized = true, .fillsArea = true, .sizeGiven = true},
     ESettleWait::None,
     false},
    {"UnexposedTiledWaitsForNothing", {.tiled = true}, ESettleWait::None, false},
    // Exposed at a plain size it asked for: not yet the window it keeps.
    {"PlainStateWaitsForNothing", Exposed(false, false, true, true), ESettleWait::None, false},
    // Maximized, with nothing to confirm the size: the long wait, no picture.
    {"MaximizedUnconfirmedTakesTheLongWait", Exposed(true, false, false, false), ESettleWait::Quiet, false},
    // A compositor's size: a picture, but the long wait (a panel may come).
    {"MaximizedAtAGivenSizeDrawsAPictureButWaitsLong", Exposed(true, false, false, true), ESettleWait::Quiet,
     true},
    // The window and its frame fill the available area: the short wait.
    {"MaximizedFillingTheAreaTakesTheShortWait", Exposed(true, false, true, false), ESettleWait::Confirmed, true},
    {"MaximizedFillingTheAreaAtAGivenSizeTakesTheShortWait", Exposed(true, false, true, true),
     ESettleWait::Confirmed, true},
    // A tile in place of the maximized state counts as a confirmed size.
    {"TiledTakesTheShortWait", Exposed(false, true, false, false), ESettleWait::Confirmed, true},
    {"TiledAndMaximizedTakesTheShortWait", Exposed(true, true, false, true), ESettleWait::Confirmed, true},
};

} // namespace

TEST_P(SettleStep, FollowsTheTable)
{
    const StepCase& c = GetParam();
    const CSettleStep step = SettleStepFor(c.now);
    EXPECT_EQ(step.wait, c.wait);
    EXPECT_EQ(step.picture, c.picture);
}

INSTANTIATE_TEST_SUITE_P(Rule, SettleStep, testing::ValuesIn(stepCases),
                         [](const testing::TestParamInfo<StepCase>& param) {
                             return std::string(param.param.name);
                         });

// A size the window system gives but does not confirm lets the picture be
// drawn at once, and still the window settles only after the long
// interval: with the short one a minute, it would not settle within the
// test's wait had the given size shortened the wait, and with the long one
// a minute it would settle long before the picture was told.
TEST(SizeSettleWatch, AGivenSizeToldForThePictureKeepsTheLongWait)
{
    QMainWindow window;
    int settled = 0;
    int pictures = 0;
    int toldConfirmed = 0;
    auto* watch = new CSizeSettleWatch(
        window, {.quiet = 300ms, .confirmed = 60s, .bound = 120s}, [] { return true; }, [] { return false; },
        [&] { ++settled; });
    watch->AskSizeGiven([] { return true; });
    watch->WhenPicture([&] {
        EXPECT_EQ(settled, 0) << "told of a picture after settling";
        ++pictures;
    });
    watch->WhenConfirmed([&] { ++toldConfirmed; });
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return pictures > 0; }, 20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 20000));
    EXPECT_GT(pictures, 0);
    EXPECT_EQ(toldConfirmed, 0) << "a given size is no confirmed one";
}

// Without a given size nor a confirmed one no picture is told before the
// window settles.
TEST(SizeSettleWatch, NoPictureBeforeSettlingWhereNothingGivesOrConfirmsTheSize)
{
    QMainWindow window;
    int settled = 0;
    int picturesBeforeSettling = 0;
    auto* watch = new CSizeSettleWatch(
        window, {.quiet = 50ms, .confirmed = 60s, .bound = 120s}, [] { return true; }, [] { return false; },
        [&] { ++settled; });
    watch->AskSizeGiven([] { return false; });
    watch->WhenPicture([&] {
        if (settled == 0)
            ++picturesBeforeSettling;
    });
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 20000));
    EXPECT_EQ(picturesBeforeSettling, 0);
}
