// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedRandomStream.h"

#include "game/GameSession.h"
#include "game/SoundIds.h"
#include "game/WordTable.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <ctime>
#include <vector>

using namespace verbolandia;

namespace {

// Checks CGameSession through a game's cycle: ChooseCategory draws the word order, PrepareNewWord
// draws the choices and colours, the answers move the score and the word on, and the fifth right
// answer leads back to the Menu. The tests often write the session's public fields directly to
// reach a state without playing up to it. Randomness is pinned down in two ways: a
// FixedRandomStream supplies known values, while the seeding test recognises a seed by the first
// three values std::rand gives after it.
std::array<int, 3> NextRandValues() { return {std::rand(), std::rand(), std::rand()}; }

std::array<int, 3> RandValuesAfterSeed(std::time_t t)
{
    // Reseeds the generator shared by the whole process, so values to be compared must be drawn
    // before this runs.
    std::srand(static_cast<unsigned>(t));
    return NextRandValues();
}

// True when the generator was last seeded with the time, read at some second
// between before and after.
bool WasSeededWithTimeBetween(const std::array<int, 3>& observed, std::time_t before, std::time_t after)
{
    // The clock may tick while the session seeds itself, so each second of the span is tried, both
    // ends included.
    for (std::time_t t = before; t <= after; ++t) {
        if (RandValuesAfterSeed(t) == observed)
            return true;
    }
    return false;
}

} // namespace

TEST(GameSession, StartsOnTheMenuWithNothingScoredAndTheBeepChosen)
{
    CGameSession s;
    EXPECT_EQ(s.mode, ScreenMode::Menu);
    EXPECT_EQ(s.pointsOnOffer, 4);
    EXPECT_EQ(s.totalScore, 0);
    EXPECT_EQ(s.categoriesPlayed, 0);
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(s.played[k]) << "category " << k;
    EXPECT_FALSE(s.newWordPending);
    EXPECT_FALSE(s.applause);
    EXPECT_FALSE(s.introPlayed);
    EXPECT_FALSE(s.IsGameOver());
}

TEST(GameSession, SeedsTheGeneratorWithTheTimeWhenMadeAndAtEveryNewGame)
{
    // A known seed that is not the current time: a constructor that failed to seed would leave
    // this sequence running and match no second.
    std::srand(1);
    std::time_t before = std::time(nullptr);
    CGameSession s;
    std::time_t after = std::time(nullptr);
    EXPECT_TRUE(WasSeededWithTimeBetween(NextRandValues(), before, after)) << "construction";

    s.categoriesPlayed = 6;
    // The search above left the generator seeded with a time, so it is moved away again before the
    // second check.
    std::srand(1);
    before = std::time(nullptr);
    s.StartNewGame();
    after = std::time(nullptr);
    EXPECT_TRUE(WasSeededWithTimeBetween(NextRandValues(), before, after)) << "new game";
}

TEST(GameSession, ChoosingACategoryStartsItsFirstWordWithFourOnOfferAndDrawsFiveValues)
{
    CGameSession s;
    // Leftovers from an earlier word, which choosing a category must replace with 0 and 4.
    s.wordStep = 3;
    s.pointsOnOffer = 1;
    // Modulo 5 these are 4, 3, 4, 3, 2, 1, 0. The second 4 and the second 3 are rejected, which
    // leaves 4, 3, 2, 1, 0 after seven draws for five places.
    FixedRandomStream stream({9, 3, 4, 8, 2, 6, 0});
    s.ChooseCategory(3);

    EXPECT_EQ(s.category, 3);
    EXPECT_TRUE(s.played[3]);
    for (int k : {0, 1, 2, 4, 5})
        EXPECT_FALSE(s.played[k]) << "category " << k;
    EXPECT_EQ(s.wordStep, 0);
    EXPECT_EQ(std::vector<int>(s.wordOrder, s.wordOrder + 5), (std::vector<int>{4, 3, 2, 1, 0}));
    EXPECT_EQ(s.mode, ScreenMode::Play);
    EXPECT_EQ(s.pointsOnOffer, 4);
    EXPECT_TRUE(s.newWordPending);
    EXPECT_EQ(s.CurrentWordRow(), 4);
    // Taking too many values fails inside the stream and leaving some fails here, so together they
    // fix the exact number of draws.
    EXPECT_EQ(stream.Remaining(), 0u);
    EXPECT_EQ(s.categoriesPlayed, 0) << "a category counts only once it is completed";
}

TEST(GameSession, PreparingAWordDrawsTheChoiceOrderFirstThenTheColours)
{
    struct Case {
        std::vector<int> stream;
        // Table columns 1 to 3, so each is a remainder modulo 3 plus one; colours stay 0 to 3.
        std::vector<int> choiceOrder;
        std::vector<int> colourOrder;
    };
    // Raw values whose remainders differ by 3 and by 4, so reading the colours
    // first, or a shared draw, gives other orders.
    const Case cases[] = {
        {{2, 2, 0, 2, 1, 3, 2, 1, 0}, {3, 1, 2}, {3, 2, 1, 0}},
        {{5, 5, 4, 3, 6, 3, 1, 2, 0}, {3, 2, 1}, {2, 3, 1, 0}},
        {{0, 1, 2, 0, 1, 2, 3}, {1, 2, 3}, {0, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        CGameSession s;
        s.mode = ScreenMode::Play;
        s.newWordPending = true;
        FixedRandomStream stream(c.stream);
        // In the second case 5, 5, 4, 3 give 2, 2, 1, 0 modulo 3, so the choices are 3, 2, 1. The
        // colours then start at 6 and read 2, 3, 1, 2, 0 modulo 4, where the repeated 2 is
        // dropped.
        s.PrepareNewWord();
        EXPECT_EQ(std::vector<int>(s.choiceOrder, s.choiceOrder + 3), c.choiceOrder);
        EXPECT_EQ(std::vector<int>(s.colourOrder, s.colourOrder + 4), c.colourOrder);
        EXPECT_FALSE(s.newWordPending);
        EXPECT_EQ(stream.Remaining(), 0u);
    }
}

TEST(GameSession, DrawsFiveForTheWordsThenThreeAndFourForEveryWord)
{
    CGameSession s;
    // One stream serves the whole sequence, so a draw too many or too few in any step shifts the
    // orders of the steps after it.
    FixedRandomStream stream({
        1, 6, 3, 0, 4, 2, // word order: 6 repeats 1
        4, 2, 0,          // first word, choices
        7, 2, 1, 0,       // first word, colours
        0, 3, 2, 1,       // second word, choices: 3 repeats 0
        1, 0, 3, 2,       // second word, colours
    });
    s.ChooseCategory(5);
    EXPECT_EQ(std::vector<int>(s.wordOrder, s.wordOrder + 5), (std::vector<int>{1, 3, 0, 4, 2}));

    s.PrepareNewWord();
    EXPECT_EQ(std::vector<int>(s.choiceOrder, s.choiceOrder + 3), (std::vector<int>{2, 3, 1}));
    EXPECT_EQ(std::vector<int>(s.colourOrder, s.colourOrder + 4), (std::vector<int>{3, 2, 1, 0}));
    // Column 1, the right answer, stands last in 2, 3, 1, hence position 2.
    EXPECT_EQ(s.CorrectPosition(), 2);

    // Answering takes nothing from the stream; it moves to the next word, whose orders are drawn
    // by the PrepareNewWord that follows.
    s.AnswerRight();
    s.PrepareNewWord();
    // The second entry of the word order 1, 3, 0, 4, 2.
    EXPECT_EQ(s.CurrentWordRow(), 3);
    EXPECT_EQ(std::vector<int>(s.choiceOrder, s.choiceOrder + 3), (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(std::vector<int>(s.colourOrder, s.colourOrder + 4), (std::vector<int>{1, 0, 3, 2}));
    EXPECT_EQ(s.CorrectPosition(), 0);
    EXPECT_EQ(stream.Remaining(), 0u);
}

TEST(GameSession, ARightAnswerEarnsFourTwoOneOrNothingByTheWrongClicksBeforeIt)
{
    // Indexed by the number of wrong clicks. Each offer is half the one before, rounded down, so
    // it stays at 0 from the third click on.
    const int offerAfterWrongClicks[] = {4, 2, 1, 0, 0, 0, 0, 0};
    for (int wrong = 0; wrong < 8; ++wrong) {
        SCOPED_TRACE(testing::Message() << wrong << " wrong clicks");
        CGameSession s;
        s.ChooseCategory(0);
        s.PrepareNewWord();
        // Starting from 10 tells points added to the total from points that replace it.
        s.totalScore = 10;
        for (int n = 0; n < wrong; ++n)
            s.AnswerWrong();
        EXPECT_EQ(s.pointsOnOffer, offerAfterWrongClicks[wrong]);
        EXPECT_EQ(s.totalScore, 10) << "a wrong click scores nothing";
        EXPECT_EQ(s.wordStep, 0) << "a wrong click keeps the word";

        s.AnswerRight();
        EXPECT_EQ(s.totalScore, 10 + offerAfterWrongClicks[wrong]);
        EXPECT_EQ(s.wordStep, 1) << "the game moves on even when nothing was earned";
        EXPECT_EQ(s.pointsOnOffer, 4);
        EXPECT_TRUE(s.newWordPending);
        EXPECT_EQ(s.mode, ScreenMode::Play);
    }
}

TEST(GameSession, TheFifthRightAnswerCompletesTheCategoryAndReturnsToTheMenu)
{
    CGameSession s;
    s.ChooseCategory(2);
    // Four words leave the category open; the count must not move until the fifth.
    for (int step = 0; step < 4; ++step) {
        s.PrepareNewWord();
        s.AnswerRight();
        EXPECT_EQ(s.mode, ScreenMode::Play) << "after word " << step + 1;
        EXPECT_EQ(s.categoriesPlayed, 0) << "after word " << step + 1;
    }
    s.PrepareNewWord();
    s.AnswerWrong();
    s.AnswerRight();
    EXPECT_EQ(s.mode, ScreenMode::Menu);
    EXPECT_EQ(s.categoriesPlayed, 1);
    EXPECT_EQ(s.totalScore, 4 * 4 + 2) << "the last answer's points are already counted";
    EXPECT_EQ(s.wordStep, 0);
    EXPECT_FALSE(s.newWordPending) << "no word is waiting on the Menu screen";
    EXPECT_TRUE(s.played[2]);
}

// The total is divided by the categories completed, so each case has at least one. For example, 37
// over 2 is 18.5 and gives 19, 3 over 6 is 0.5 and gives 1, and 2 over 6 gives 0.
TEST(GameSession, AverageScoreIsTheTotalPerCategoryRoundedHalfUp)
{
    struct Case {
        int total, categories, average;
    };
    // clang-format off
    const Case cases[] = {
        {37, 2, 19}, {10, 3, 3}, {11, 2, 6}, {25, 2, 13}, {0, 1, 0},
        {120, 6, 20}, {3, 6, 1}, {2, 6, 0}, {1, 2, 1}, {20, 1, 20},
    };
    // clang-format on
    for (const Case& c : cases) {
        CGameSession s;
        s.totalScore = c.total;
        s.categoriesPlayed = c.categories;
        EXPECT_EQ(s.AverageScore(), c.average) << c.total << " over " << c.categories;
    }
}

TEST(GameSession, TheGameIsOverOnlyOnceSixCategoriesAreCompleted)
{
    for (int completed = 0; completed <= 6; ++completed) {
        CGameSession s;
        // The played flags stay clear, so the answer has to come from the count alone.
        s.categoriesPlayed = completed;
        EXPECT_EQ(s.IsGameOver(), completed == 6) << completed << " completed";
    }
}

TEST(GameSession, ANewGameClearsTheScoresAndFlagsButKeepsTheSoundChoiceAndTheIntroduction)
{
    CGameSession s;
    // Each field is set away from its starting value, so one that the reset misses, or one that it
    // wrongly clears, shows up below.
    s.categoriesPlayed = 6;
    for (auto& flag : s.played)
        flag = 1;
    s.totalScore = 87;
    s.pointsOnOffer = 0;
    s.applause = true;
    s.introPlayed = true;
    s.category = 4;

    s.StartNewGame();
    EXPECT_EQ(s.mode, ScreenMode::Menu);
    EXPECT_EQ(s.categoriesPlayed, 0);
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(s.played[k]) << "category " << k;
    EXPECT_EQ(s.totalScore, 0);
    EXPECT_EQ(s.pointsOnOffer, 4);
    EXPECT_FALSE(s.IsGameOver());
    EXPECT_TRUE(s.applause);
    EXPECT_TRUE(s.introPlayed);
    // The old category stays in place until the next ChooseCategory overwrites it.
    EXPECT_EQ(s.category, 4);
}

// The position is the index of column 1 in choiceOrder: for 3, 1, 2 it is 1. Running the six
// orders over all categories and rows shows that neither affects it.
TEST(GameSession, TheCorrectPositionIsWhereverTheRightColumnIsShown)
{
    struct Case {
        std::array<int, 3> choiceOrder;
        int position;
    };
    // clang-format off
    const Case cases[] = {
        {{1, 2, 3}, 0}, {{1, 3, 2}, 0}, {{2, 1, 3}, 1},
        {{3, 1, 2}, 1}, {{2, 3, 1}, 2}, {{3, 2, 1}, 2},
    };
    // clang-format on
    CGameSession s;
    s.mode = ScreenMode::Play;
    for (int c = 0; c < 6; ++c) {
        s.category = c;
        for (int row = 0; row < 5; ++row) {
            // With wordStep at 0 the current row is read from the first entry, so the rest of
            // wordOrder can stay unset.
            s.wordOrder[0] = row;
            s.wordStep = 0;
            for (const Case& k : cases) {
                std::copy(k.choiceOrder.begin(), k.choiceOrder.end(), s.choiceOrder);
                EXPECT_EQ(s.CorrectPosition(), k.position)
                    << "category " << c << " row " << row << " order " << k.choiceOrder[0] << k.choiceOrder[1]
                    << k.choiceOrder[2];
            }
        }
    }
}

TEST(GameSession, TheRightAnswerSoundFollowsTheSoundsMenuAtTheMomentOfTheAnswer)
{
    CGameSession s;
    EXPECT_EQ(s.RightAnswerSound(), SOUND_BEEP);
    s.applause = true;
    EXPECT_EQ(s.RightAnswerSound(), SOUND_APPLAUSE);
    // Switching back catches a sound that was remembered from an earlier call.
    s.applause = false;
    EXPECT_EQ(s.RightAnswerSound(), SOUND_BEEP);
}

TEST(GameSession, AWrongClickWithNothingOnOfferLeavesNothing)
{
    CGameSession s;
    s.ChooseCategory(1);
    s.PrepareNewWord();
    // Sets the offer directly to start from the lowest value, which another wrong click must not
    // take below zero.
    s.pointsOnOffer = 0;
    s.AnswerWrong();
    EXPECT_EQ(s.pointsOnOffer, 0);
    EXPECT_EQ(s.mode, ScreenMode::Play);
}
