// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SizeSettleWatch.h"

#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <ostream>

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
    watch->OnConfirmed([&] {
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
    watch->OnTiled([&] { return !window.isMaximized(); });
    watch->OnConfirmed([&] { ++toldConfirmed; });
    window.resize(600, 500);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return settled > 0; }, 20000));
    EXPECT_FALSE(window.isMaximized());
    EXPECT_GT(toldConfirmed, 0);
}
