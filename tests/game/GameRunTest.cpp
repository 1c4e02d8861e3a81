// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameRun.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace verbolandia;

namespace {

// Checks page stepping and the effect of key actions on a CGameRun, mostly from tables of cases
// that GoogleTest feeds to one test body each. A case holds the starting state and the expected
// result, so a new rule usually needs a new row and no new code. The key cases go through
// CarryOut, which both changes the run and returns the screen to draw. The introduction and the
// sound choice are called directly on the run.
struct StepCase {
    int currentPage;
    int pageCount;
    int next;
    int previous;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay in StepCase's
// namespace; without it a failure would print the case as raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << "page " << c.currentPage << " of " << c.pageCount; }

class PageStepping : public ::testing::TestWithParam<StepCase> {};

TEST_P(PageStepping, WrapsAroundAtBothEnds)
{
    const auto c = GetParam();
    EXPECT_EQ(NextInstructionsPage(c.currentPage, c.pageCount), c.next);
    EXPECT_EQ(PreviousInstructionsPage(c.currentPage, c.pageCount), c.previous);
}

// Pages count from 1: of 5 pages, page 5 steps on to 1 and page 1 steps back to 5. A single page
// is its own neighbour both ways.
INSTANTIATE_TEST_SUITE_P(Pages, PageStepping,
                         ::testing::Values(StepCase{1, 1, 1, 1}, StepCase{1, 5, 2, 5}, StepCase{3, 5, 4, 2},
                                           StepCase{5, 5, 1, 4}));

// What each key's action leaves to be drawn and where it leaves the run,
// written from the keys' rules: F1 opens page 1, the page keys wrap, End
// returns to the Menu, Home starts a new game.
struct ActionCase {
    const char* name;
    ScreenMode mode;
    int page;
    KeyAction action;
    ScreenToDraw drawn;
    ScreenMode modeAfter;
    int pageAfter;
};

void PrintTo(const ActionCase& c, std::ostream* os) { *os << c.name; }

class CarriedOutKey : public ::testing::TestWithParam<ActionCase> {};

TEST_P(CarriedOutKey, LeavesTheScreenAndPageItsRuleNames)
{
    const ActionCase& c = GetParam();
    CGameRun run;
    run.session.mode = c.mode;
    run.currentPage = c.page;
    // The run has 4 pages here, so the table's wrap cases turn on page 4.
    EXPECT_EQ(run.CarryOut(c.action, 4), c.drawn);
    EXPECT_EQ(run.session.mode, c.modeAfter);
    EXPECT_EQ(run.currentPage, c.pageAfter);
}

using A = KeyAction;
using D = ScreenToDraw;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Keys, CarriedOutKey, ::testing::Values(
    ActionCase{"F1 from page 3 of an earlier visit", ScreenMode::Menu,         3, A::ShowInstructions, D::Instructions, ScreenMode::Instructions, 1},
    ActionCase{"Page Down",                          ScreenMode::Instructions, 2, A::NextPage,         D::Instructions, ScreenMode::Instructions, 3},
    ActionCase{"Page Down on the last page",         ScreenMode::Instructions, 4, A::NextPage,         D::Instructions, ScreenMode::Instructions, 1},
    ActionCase{"Page Up on the first page",          ScreenMode::Instructions, 1, A::PreviousPage,     D::Instructions, ScreenMode::Instructions, 4},
    ActionCase{"End",                                ScreenMode::Instructions, 2, A::BackToMenu,       D::Menu,         ScreenMode::Menu,         2},
    ActionCase{"a key with no action",               ScreenMode::Play,         1, A::None,             D::None,         ScreenMode::Play,         1}));
// clang-format on

TEST(CarriedOutKey, HomeStartsANewGameAndKeepsTheSoundChoice)
{
    CGameRun run;
    run.session.applause = true;
    run.session.introPlayed = true;
    // Nonzero before the key, so the zeros below show a real reset.
    run.session.totalScore = 70;
    run.session.categoriesPlayed = 6;
    EXPECT_EQ(run.CarryOut(KeyAction::NewGame, 4), ScreenToDraw::Menu);
    EXPECT_EQ(run.session.totalScore, 0);
    EXPECT_EQ(run.session.categoriesPlayed, 0);
    EXPECT_TRUE(run.session.applause);
    EXPECT_TRUE(run.session.introPlayed);
}

TEST(GameRun, TheIntroductionIsTakenOnceAndTheSoundsMenuOffersTheOtherSound)
{
    CGameRun run;
    // The first call uses the introduction up, so asking is itself a change of state.
    EXPECT_TRUE(run.TakeIntroduction());
    EXPECT_FALSE(run.TakeIntroduction());
    EXPECT_TRUE(run.ApplauseOffered());
    EXPECT_FALSE(run.BeepOffered());
    run.ChooseApplause();
    EXPECT_TRUE(run.session.applause);
    EXPECT_FALSE(run.ApplauseOffered());
    EXPECT_TRUE(run.BeepOffered());
    run.ChooseBeep();
    EXPECT_FALSE(run.session.applause);
}

} // namespace
