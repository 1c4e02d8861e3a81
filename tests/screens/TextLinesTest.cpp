// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/MenuScreen.h"
#include "screens/WindowTitle.h"

#include "game/GameSession.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

using namespace verbolandia;

namespace {

// The expected text is the whole line, so its padding and trailing spaces count too.
struct ScoreCase {
    int total, played;
    const char* expected;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ScoreCase; without it a failing case is printed as raw bytes.
void PrintTo(const ScoreCase& c, std::ostream* os)
{
    *os << c.total << " points for " << c.played << " categories";
}

class ScoreLine : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(ScoreLine, IsBuiltFromSixCharacterNumbersAndTheRoundedAverage)
{
    const ScoreCase& c = GetParam();
    CGameSession session;
    session.totalScore = c.total;
    session.categoriesPlayed = c.played;
    // Flags the first c.played categories so that they agree with the count set above.
    for (int k = 0; k < c.played; ++k)
        session.played[k] = true;
    EXPECT_EQ(BuildScoreLine(session), c.expected);
}

// With no category played the average is left out. 25 points over 2 categories is 12.5 and shows
// as 13; 90 over 6 is 15, and the sixth category adds the Home key hint.
INSTANTIATE_TEST_SUITE_P(
    Scores, ScoreLine,
    ::testing::Values(
        ScoreCase{0, 0, "Total Score is:     0  For:     0 Categories.  "},
        ScoreCase{12, 1, "Total Score is:    12  For:     1 Categories.  Average is:    12 (out of 20)."},
        ScoreCase{25, 2, "Total Score is:    25  For:     2 Categories.  Average is:    13 (out of 20)."},
        ScoreCase{90, 6,
                  "Total Score is:    90  For:     6 Categories.  Average is:    15 (out of 20)."
                  "  To play again, press the Home key."}));

// The year is written in full and the month counts from 1.
struct TitleCase {
    int year, month, day, hour, minute, second;
    const char* timeText;
};

void PrintTo(const TitleCase& c, std::ostream* os)
{
    char when[32];
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    *os << when;
}

class TitleTime : public ::testing::TestWithParam<TitleCase> {};

TEST_P(TitleTime, ReadsMonthDayYearAndTwentyFourHourTime)
{
    const TitleCase& c = GetParam();
    // std::tm counts years from 1900 and months from 0, so December 2026 is stored as 126 and 11.
    std::tm t{};
    t.tm_year = c.year - 1900;
    t.tm_mon = c.month - 1;
    t.tm_mday = c.day;
    t.tm_hour = c.hour;
    t.tm_min = c.minute;
    t.tm_sec = c.second;
    EXPECT_EQ(FormatTitleTime(t), c.timeText);

    const std::string title = BuildWindowTitle(&t);
    const std::string tail = std::string(c.timeText) + " -- Version D615";
    // Stops the test on a short title, where the unsigned subtraction below would wrap round and
    // substr would throw.
    ASSERT_GE(title.size(), tail.size());
    EXPECT_EQ(title.substr(title.size() - tail.size()), tail);
    EXPECT_GT(title.size(), tail.size() + 4) << "a credit text stands before the time";
    EXPECT_EQ(title.substr(title.size() - tail.size() - 4, 4), " -- ");
}

// Only minutes, seconds and the two-digit year keep a leading zero: 2005 gives 05, while midnight
// gives 0:00:09.
INSTANTIATE_TEST_SUITE_P(Times, TitleTime,
                         ::testing::Values(TitleCase{2026, 12, 7, 9, 5, 3, "12/7/26 9:05:03"},
                                           TitleCase{2005, 1, 31, 23, 59, 0, "1/31/05 23:59:00"},
                                           TitleCase{2000, 6, 1, 0, 0, 9, "6/1/00 0:00:09"}));

TEST(WindowTitle, WithoutATimeKeepsCreditAndVersionAroundAnEmptyTime)
{
    const std::string title = BuildWindowTitle(nullptr);
    // The separators on both sides of the empty time remain, hence the two spaces in the middle.
    const std::string tail = " --  -- Version D615";
    ASSERT_GE(title.size(), tail.size());
    EXPECT_EQ(title.substr(title.size() - tail.size()), tail);
}

} // namespace
