// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GameSession.h"
#include "game/WordTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

// Plays as the window does: a click at a display position is judged through
// CorrectPosition, and the Play draw prepares a pending word.
class Player {
public:
    explicit Player(CGameSession& s) : s_(s) {}

    void DrawScreen()
    {
        if (s_.mode == ScreenMode::Play && s_.newWordPending)
            s_.PrepareNewWord();
    }

    void Click(int position)
    {
        if (position == s_.CorrectPosition())
            s_.AnswerRight();
        else
            s_.AnswerWrong();
        DrawScreen();
    }

    // Makes `wrong` wrong clicks (alternating between the two wrong ovals),
    // then the right one; returns what the right click should earn.
    int AnswerCurrentWord(int wrong)
    {
        const int right = s_.CorrectPosition();
        const int wrongPositions[2] = {(right + 1) % 3, (right + 2) % 3};
        for (int n = 0; n < wrong; ++n)
            Click(wrongPositions[n % 2]);
        Click(right);
        const int earned[] = {4, 2, 1, 0};
        return earned[std::min(wrong, 3)];
    }

private:
    CGameSession& s_;
};

bool IsPermutation(const int* values, int n, int first)
{
    std::vector<int> sorted(values, values + n);
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < n; ++i)
        if (sorted[static_cast<std::size_t>(i)] != first + i)
            return false;
    return true;
}

struct GamePlan {
    int categories[6];
    // Wrong clicks before the right one, for word w of the k-th category chosen.
    int (*wrongClicks)(int k, int w);
};

// Plays a whole game by the plan and checks the state the screens rely on
// after every word and category; expectedTotal is what the answers earned.
void PlayGame(CGameSession& s, const GamePlan& plan, int& expectedTotal)
{
    Player player(s);
    expectedTotal = 0;
    std::vector<int> used;
    for (int k = 0; k < 6; ++k) {
        const int c = plan.categories[k];
        SCOPED_TRACE(testing::Message() << "category " << c);
        EXPECT_EQ(s.mode, ScreenMode::Menu);
        EXPECT_FALSE(s.played[c]);
        s.ChooseCategory(c);
        player.DrawScreen();
        EXPECT_TRUE(IsPermutation(s.wordOrder, 5, 0));

        std::vector<int> rowsAsked;
        for (int w = 0; w < 5; ++w) {
            ASSERT_EQ(s.mode, ScreenMode::Play);
            ASSERT_FALSE(s.newWordPending);
            EXPECT_TRUE(IsPermutation(s.choiceOrder, 3, 1));
            EXPECT_TRUE(IsPermutation(s.colourOrder, 4, 0));
            const int row = s.CurrentWordRow();
            rowsAsked.push_back(row);
            // The oval the player must find shows the row's right word.
            EXPECT_EQ(std::string(CWordTable::Word(c, row, s.choiceOrder[s.CorrectPosition()])),
                      std::string(CWordTable::Word(c, row, 1)));
            expectedTotal += player.AnswerCurrentWord(plan.wrongClicks(k, w));
            EXPECT_EQ(s.totalScore, expectedTotal);
        }
        std::sort(rowsAsked.begin(), rowsAsked.end());
        EXPECT_EQ(rowsAsked, (std::vector<int>{0, 1, 2, 3, 4})) << "every word once";

        used.push_back(c);
        EXPECT_EQ(s.mode, ScreenMode::Menu);
        EXPECT_EQ(s.categoriesPlayed, k + 1);
        int flagsSet = 0;
        for (int j = 0; j < 6; ++j) {
            const bool chosen = std::find(used.begin(), used.end(), j) != used.end();
            EXPECT_EQ(s.played[j], chosen ? 1 : 0) << "flag " << j;
            flagsSet += s.played[j];
        }
        EXPECT_EQ(flagsSet, s.categoriesPlayed);
        EXPECT_EQ(s.IsGameOver(), k == 5);
    }
}

} // namespace

TEST(WholeGame, TwoGamesInARowScoreEveryAnswerAndEndAfterSixCategories)
{
    CGameSession s;
    std::srand(7);
    s.applause = true;

    const GamePlan mixed{{4, 0, 5, 2, 1, 3}, [](int k, int w) { return (k + 2 * w) % 6; }};
    int firstTotal = 0;
    PlayGame(s, mixed, firstTotal);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(s.totalScore, firstTotal);
    EXPECT_EQ(s.AverageScore(), (firstTotal + 3) / 6);
    EXPECT_LT(firstTotal, 120) << "the plan includes wrong clicks";
    EXPECT_GT(firstTotal, 0);

    s.StartNewGame();
    EXPECT_EQ(s.totalScore, 0);
    EXPECT_EQ(s.categoriesPlayed, 0);
    EXPECT_TRUE(s.applause);

    const GamePlan perfect{{0, 1, 2, 3, 4, 5}, [](int, int) { return 0; }};
    int secondTotal = 0;
    PlayGame(s, perfect, secondTotal);
    EXPECT_EQ(secondTotal, 120);
    EXPECT_EQ(s.totalScore, 120);
    EXPECT_EQ(s.AverageScore(), 20);
    EXPECT_TRUE(s.IsGameOver());

    s.StartNewGame();
    const GamePlan hopeless{{5, 4, 3, 2, 1, 0}, [](int, int) { return 3; }};
    int thirdTotal = -1;
    PlayGame(s, hopeless, thirdTotal);
    EXPECT_EQ(thirdTotal, 0);
    EXPECT_EQ(s.totalScore, 0);
    EXPECT_EQ(s.AverageScore(), 0);
    EXPECT_TRUE(s.IsGameOver());
}

TEST(WholeGame, ACategoryEarnsTheSumOfItsFiveAnswers)
{
    struct Case {
        int wrong[5];
        int points;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0}, 20}, {{1, 1, 1, 1, 1}, 10}, {{0, 1, 2, 3, 4}, 7},
        {{3, 3, 3, 3, 0}, 4},  {{9, 0, 9, 0, 2}, 9},
    };
    for (const Case& c : cases) {
        CGameSession s;
        std::srand(11);
        Player player(s);
        s.ChooseCategory(3);
        player.DrawScreen();
        for (int w = 0; w < 5; ++w)
            player.AnswerCurrentWord(c.wrong[w]);
        EXPECT_EQ(s.totalScore, c.points);
        EXPECT_EQ(s.mode, ScreenMode::Menu);
        EXPECT_EQ(s.categoriesPlayed, 1);
        EXPECT_EQ(s.AverageScore(), c.points);
    }
}
