// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What each screen tells an assistive technology, built from a session and a
// layout alone, with no view and no window. The expected texts are written
// out from what the screens show (the score line's pieces, "Points:", the
// word table's rows), the boxes from the made-up layout below.
#include "ExpectedWords.h"

#include "game/GameSession.h"
#include "instructions/PageBuffer.h"
#include "screens/MenuScreen.h"
#include "screens/ScreenLayout.h"
#include "screens/ScreenTells.h"
#include "screens/SessionFont.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

using namespace verbolandia;

namespace {

// A layout whose every box is set apart from the others, so a text placed in
// the wrong box shows.
CScreenLayout MadeUpLayout()
{
    CScreenLayout layout;
    for (int k = 0; k < 6; ++k) {
        const int left = k % 2 == 0 ? 70 : 530;
        const int top = 70 + (k / 2) * 180;
        layout.categoryOvals[k] = {left, top, left + 400, top + 150};
    }
    layout.spanishOval = {70, 250, 470, 400};
    for (int p = 0; p < 3; ++p)
        layout.choiceOvals[p] = {530, 70 + p * 180, 930, 220 + p * 180};
    layout.pointsTextBox = {10, 5, 150, 40};
    layout.categoryNameBox = {300, 5, 700, 40};
    layout.faceNameBox = {916, 1, 1000, 12};
    layout.pageNumberBox = {978, 0, 997, 14};
    layout.pageTextLeft = 29;
    layout.pageTextTop = 20;
    return layout;
}

const CMenuTextBoxes menuBoxes{{0, 8, 1000, 33}, {100, 600, 900, 636}, {0, 575, 1000, 597}};

// A session as the game leaves it; the constructor's seeding is harmless here.
CGameSession MenuAfter(int totalScore, std::set<int> played)
{
    CGameSession session;
    session.totalScore = totalScore;
    session.categoriesPlayed = static_cast<int>(played.size());
    for (int k : played)
        session.played[k] = true;
    return session;
}

struct MenuCase {
    int totalScore;
    std::set<int> played;
    const char* scoreLine;
    const char* summary;
};

class MenuTold : public ::testing::TestWithParam<MenuCase> {};

TEST_P(MenuTold, TheScoreLineInWordsThenTheFirstCategoryStillToPlay)
{
    const MenuCase& c = GetParam();
    CSessionFont font;
    font.sessionFaceName = "Papyrus";
    const CScreenLayout layout = MadeUpLayout();
    const CMenuTells menu = MenuTells(layout, MenuAfter(c.totalScore, c.played), font, menuBoxes);

    EXPECT_EQ(menu.scoreLine.text, c.scoreLine);
    EXPECT_EQ(ScreenSummary(menu), c.summary);
    EXPECT_EQ(ScreenName(menu), "Menu");
    for (int k = 0; k < 6; ++k) {
        const CToldButton& category = menu.categories[static_cast<std::size_t>(k)];
        EXPECT_EQ(category.name, expectedCategoryNames[k]);
        EXPECT_EQ(category.available, c.played.count(k) == 0) << k;
    }
}

// The score line as the Menu draws it, its "%6i" fields read as words.
INSTANTIATE_TEST_SUITE_P(
    ScoreLines, MenuTold,
    ::testing::Values(
        MenuCase{0, {}, "Total Score is: 0 For: 0 Categories.", "Total Score is: 0 For: 0 Categories. TOOLS."},
        MenuCase{12,
                 {0},
                 "Total Score is: 12 For: 1 Categories. Average is: 12 (out of 20).",
                 "Total Score is: 12 For: 1 Categories. Average is: 12 (out of 20). MONTHS."},
        // 25 over 2 is 13, rounded half up; the first still to play comes
        // before those played.
        MenuCase{25,
                 {1, 3},
                 "Total Score is: 25 For: 2 Categories. Average is: 13 (out of 20).",
                 "Total Score is: 25 For: 2 Categories. Average is: 13 (out of 20). TOOLS."},
        MenuCase{37,
                 {0, 1, 2, 3, 5},
                 "Total Score is: 37 For: 5 Categories. Average is: 7 (out of 20).",
                 "Total Score is: 37 For: 5 Categories. Average is: 7 (out of 20). ENGINEERING."},
        // All six played: the Home hint, and no category to name.
        MenuCase{
            90,
            {0, 1, 2, 3, 4, 5},
            "Total Score is: 90 For: 6 Categories. Average is: 15 (out of 20). To play again, press the Home key.",
            "Total Score is: 90 For: 6 Categories. Average is: 15 (out of 20). To play again, press the Home "
            "key."}));

TEST(MenuTells, EachTextStandsInItsBoxAndEachOvalIsPressedAtItsCentre)
{
    CSessionFont font;
    font.sessionFaceName = "URW Chancery L";
    const CScreenLayout layout = MadeUpLayout();
    const CMenuTells menu = MenuTells(layout, MenuAfter(0, {}), font, menuBoxes);
    EXPECT_EQ(menu.title, (CToldText{"VERBOLANDIA", {0, 8, 1000, 33}}));
    EXPECT_EQ(menu.scoreLine.box, (Rect{0, 575, 1000, 597}));
    EXPECT_EQ(menu.help,
              (CToldText{"Click on one of the six category buttons to select the words you wish to play. "
                         "To Print instructions, press Ctrl and P. "
                         "To view instructions, press F1. To Exit, press Alt and F4.",
                         {100, 600, 900, 636}}));
    EXPECT_EQ(menu.faceName, (CToldText{"URW Chancery L", {916, 1, 1000, 12}}));
    // Row 2, right column: 530..930 by 430..580.
    EXPECT_EQ(menu.categories[5].box, (Rect{530, 430, 930, 580}));
    EXPECT_EQ(menu.categories[5].pressX, 730);
    EXPECT_EQ(menu.categories[5].pressY, 505);
}

// A measure of the test's own: every letter 10 wide and a cell 20 high in
// any font but the heading's, whose letters are 15 wide and 35 high.
MeasureText FixedMeasure(const CScreenLayout& layout)
{
    return [&layout](const CFontObject& font, std::string_view text) {
        const bool heading = &font == &layout.headingFont;
        return Extent{static_cast<int>(text.size()) * (heading ? 15 : 10), heading ? 35 : 20};
    };
}

struct PlayCase {
    int category;
    int wordStep;
    int row; // the word asked: entry wordStep of the word order below
    int choiceOrder[3];
    int pointsOnOffer;
    const char* points;
};

class PlayTold : public ::testing::TestWithParam<PlayCase> {};

TEST_P(PlayTold, ThePointsTheCategoryTheWordAndTheChoicesInTheirOrder)
{
    const PlayCase& c = GetParam();
    CGameSession session;
    session.mode = ScreenMode::Play;
    session.category = c.category;
    const int wordOrder[5] = {3, 0, 4, 1, 2};
    std::copy(std::begin(wordOrder), std::end(wordOrder), std::begin(session.wordOrder));
    session.wordStep = c.wordStep;
    std::copy(std::begin(c.choiceOrder), std::end(c.choiceOrder), std::begin(session.choiceOrder));
    session.pointsOnOffer = c.pointsOnOffer;
    const CScreenLayout layout = MadeUpLayout();
    const CPlayTells play = PlayTells(FixedMeasure(layout), layout, session, CSessionFont{});

    const CExpectedRow& row = expectedRows[c.category][c.row];
    // Columns 1, 2 and 3 of a row: the right word, then the other two.
    const char* const columns[4] = {row.spanish, row.right, row.wrong1, row.wrong2};
    EXPECT_EQ(play.points, (CToldText{c.points, {10, 5, 150, 40}}));
    EXPECT_EQ(play.category, (CToldText{expectedCategoryNames[c.category], {300, 5, 700, 40}}));
    EXPECT_EQ(play.spanishWord.name, QString::fromLatin1(row.spanish));
    QStringList choices;
    for (int p = 0; p < 3; ++p) {
        const CToldButton& choice = play.choices[static_cast<std::size_t>(p)];
        EXPECT_EQ(choice.name, QString::fromLatin1(columns[c.choiceOrder[p]])) << p;
        EXPECT_EQ(choice.box, layout.choiceOvals[p]) << p;
        EXPECT_TRUE(choice.available);
        choices << choice.name;
    }
    EXPECT_EQ(ScreenSummary(play),
              QString(c.points) + ". " + expectedCategoryNames[c.category] + ". " +
                  QString::fromLatin1(row.spanish) + ". " + choices.join(", ") + ".");
    EXPECT_EQ(ScreenName(play), "Play");
}

INSTANTIATE_TEST_SUITE_P(Words, PlayTold,
                         ::testing::Values(PlayCase{0, 0, 3, {1, 2, 3}, 4, "Points: 4"},
                                           PlayCase{1, 4, 2, {3, 1, 2}, 2, "Points: 2"},
                                           PlayCase{3, 2, 4, {2, 3, 1}, 1, "Points: 1"},
                                           // The one word with a letter outside ASCII.
                                           PlayCase{5, 3, 1, {2, 1, 3}, 0, "Points: 0"}));

TEST(PlayTells, AWordIsPressedBelowItsTextWhereTheOvalsColourShows)
{
    CGameSession session;
    session.mode = ScreenMode::Play;
    const CScreenLayout layout = MadeUpLayout();
    const CPlayTells play = PlayTells(FixedMeasure(layout), layout, session, CSessionFont{});
    // The Spanish oval 70..470 by 250..400: centre 270, 325; the text's cell
    // of 20 reaches 335; halfway from there to the bottom is 367.
    EXPECT_EQ(play.spanishWord.pressX, 270);
    EXPECT_EQ(play.spanishWord.pressY, 367);
    // The last choice, 530..930 by 430..580: centre 730, 505; 515, then 547.
    EXPECT_EQ(play.choices[2].pressX, 730);
    EXPECT_EQ(play.choices[2].pressY, 547);
}

TEST(InstructionsTells, ThePageNumberThenTheLinesWithWordsWhereTheyAreDrawn)
{
    CPageBuffer pages;
    pages.pageCount = 2;
    pages.lineHeight = 22;
    pages.pages = {{{"[Sounds ", "", "Press F1 to read ", "   ", "the rules. "}, 4},
                   {{"[Fonts ", "", "Any face. "}, 2}};
    const CScreenLayout layout = MadeUpLayout();
    const CFontObject body;
    const CInstructionsTells page = InstructionsTells(FixedMeasure(layout), layout, pages, 1, body);

    // The heading is measured with its trailing space in the heading font;
    // the blank lines tell nothing.
    ASSERT_EQ(page.lines.size(), 3u);
    EXPECT_EQ(page.lines[0], (CInstructionsLine{{"Sounds", {29, 20, 29 + 7 * 15, 20 + 35}}, true}));
    EXPECT_EQ(page.lines[1], (CInstructionsLine{{"Press F1 to read", {29, 64, 29 + 17 * 10, 64 + 20}}, false}));
    EXPECT_EQ(page.lines[2], (CInstructionsLine{{"the rules.", {29, 108, 29 + 11 * 10, 108 + 20}}, false}));
    EXPECT_EQ(page.pageNumber, (CToldText{"1", {978, 0, 997, 14}}));
    EXPECT_EQ(ScreenSummary(page), "Page 1. Sounds. Press F1 to read the rules.");
    EXPECT_EQ(ScreenName(page), "Instructions");

    const CInstructionsTells second = InstructionsTells(FixedMeasure(layout), layout, pages, 2, body);
    EXPECT_EQ(ScreenSummary(second), "Page 2. Fonts. Any face.");
}

TEST(ScreenTells, NoScreenTellsNothing)
{
    const CScreenTells none;
    EXPECT_EQ(ScreenName(none), "");
    EXPECT_EQ(ScreenSummary(none), "");
}

struct Step {
    const char* what;
    ScreenMode modeBefore;
    int categoryBefore, wordStepBefore, playedBefore;
    ScreenMode modeAfter;
    int categoryAfter, wordStepAfter, playedAfter;
    bool right;
};

class AnswerBetween : public ::testing::TestWithParam<Step> {};

TEST_P(AnswerBetween, OnlyTheNextWordOrTheCategoryCompletedIsARightAnswer)
{
    const Step& s = GetParam();
    CGameSession before;
    before.mode = s.modeBefore;
    before.category = s.categoryBefore;
    before.wordStep = s.wordStepBefore;
    before.categoriesPlayed = s.playedBefore;
    CGameSession after = before;
    after.mode = s.modeAfter;
    after.category = s.categoryAfter;
    after.wordStep = s.wordStepAfter;
    after.categoriesPlayed = s.playedAfter;
    EXPECT_EQ(AnsweredRightBetween(before, after), s.right) << s.what;
}

INSTANTIATE_TEST_SUITE_P(
    Steps, AnswerBetween,
    ::testing::Values(Step{"the next word", ScreenMode::Play, 2, 0, 1, ScreenMode::Play, 2, 1, 1, true},
                      Step{"the fifth word", ScreenMode::Play, 2, 4, 1, ScreenMode::Menu, 2, 0, 2, true},
                      Step{"a wrong answer", ScreenMode::Play, 2, 3, 1, ScreenMode::Play, 2, 3, 1, false},
                      Step{"a category chosen", ScreenMode::Menu, 0, 0, 1, ScreenMode::Play, 4, 0, 1, false},
                      Step{"the Instructions left", ScreenMode::Instructions, 0, 0, 1, ScreenMode::Menu, 0, 0, 1,
                           false},
                      Step{"a new game after Home", ScreenMode::Menu, 5, 0, 6, ScreenMode::Menu, 5, 0, 0, false}));

TEST(ArrivalText, ARightAnswerIsToldBeforeTheScreenAndOnlyThen)
{
    const CScreenTells menu = MenuTells(MadeUpLayout(), MenuAfter(12, {0}), CSessionFont{}, menuBoxes);
    EXPECT_EQ(ArrivalText(menu, true),
              "Right. Total Score is: 12 For: 1 Categories. Average is: 12 (out of 20). MONTHS.");
    EXPECT_EQ(ArrivalText(menu, false),
              "Total Score is: 12 For: 1 Categories. Average is: 12 (out of 20). MONTHS.");
}

TEST(SpokenText, TheRunsOfSpacesThatSetALineOutAreOneSpace)
{
    EXPECT_EQ(SpokenText("Total Score is:    12  For:     1 Categories.  "),
              "Total Score is: 12 For: 1 Categories.");
    EXPECT_EQ(SpokenText("   "), "");
}

} // namespace
