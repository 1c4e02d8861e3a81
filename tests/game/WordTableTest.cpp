// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/WordTable.h"
#include "game/SoundIds.h"

#include "ExpectedWords.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

using namespace verbolandia;

namespace {

} // namespace

// Checks the fixed vocabulary in CWordTable, which is read through static calls by category, row
// and column. Words, sounds and category names are compared with the separate lists in
// ExpectedWords.h, so a deliberate change to the vocabulary has to be made in both places. Further
// tests cover what the game relies on: one right column per row, a distinct recording for each
// row, and the byte encoding of the words.
TEST(WordTable, HoldsEveryRowOfTheVocabularyInTableOrder)
{
    for (int c = 0; c < CWordTable::categoryCount; ++c) {
        for (int r = 0; r < CWordTable::rowsPerCategory; ++r) {
            SCOPED_TRACE(testing::Message() << "category " << c << " row " << r);
            const CExpectedRow& row = expectedRows[c][r];
            EXPECT_STREQ(CWordTable::Word(c, r, 0), row.spanish);
            EXPECT_STREQ(CWordTable::Word(c, r, 1), row.right);
            EXPECT_STREQ(CWordTable::Word(c, r, 2), row.wrong1);
            EXPECT_STREQ(CWordTable::Word(c, r, 3), row.wrong2);
            EXPECT_EQ(CWordTable::WordSoundId(c, r), row.sound);
        }
    }
}

TEST(WordTable, NamesTheSixCategoriesInIndexOrder)
{
    for (int c = 0; c < CWordTable::categoryCount; ++c)
        EXPECT_STREQ(CWordTable::CategoryName(c), expectedCategoryNames[c]) << "category " << c;
}

TEST(WordTable, MarksExactlyOneEnglishColumnOfEveryRowAsRightAndItIsColumnOne)
{
    for (int c = 0; c < CWordTable::categoryCount; ++c) {
        for (int r = 0; r < CWordTable::rowsPerCategory; ++r) {
            SCOPED_TRACE(testing::Message() << "category " << c << " row " << r);
            EXPECT_FALSE(CWordTable::IsCorrect(c, r, 0)) << "the Spanish word is never an answer";
            int rightColumns = 0;
            // Starts at 1 because column 0 is the Spanish prompt. Counting the matches, rather
            // than stopping at the first, also catches a second right column.
            for (int k = 1; k < CWordTable::columnsPerRow; ++k)
                rightColumns += CWordTable::IsCorrect(c, r, k) ? 1 : 0;
            EXPECT_EQ(rightColumns, 1);
            EXPECT_TRUE(CWordTable::IsCorrect(c, r, 1));
        }
    }
}

TEST(WordTable, GivesEveryRowItsOwnRecordingFromTheFirstWordSoundToTheLast)
{
    // A set drops duplicates, so a size of 30, six categories of five rows, means no two rows
    // share a sound. It is also sorted, so its ends are the lowest and highest ids.
    std::set<int> sounds;
    for (int c = 0; c < CWordTable::categoryCount; ++c)
        for (int r = 0; r < CWordTable::rowsPerCategory; ++r)
            sounds.insert(CWordTable::WordSoundId(c, r));
    EXPECT_EQ(sounds.size(), 30u);
    EXPECT_EQ(*sounds.begin(), SOUND_WORD_FIRST);
    EXPECT_EQ(*sounds.rbegin(), SOUND_WORD_LAST);
    EXPECT_EQ(CWordTable::WordSoundId(0, 0), 109);
    EXPECT_EQ(CWordTable::WordSoundId(5, 4), 138);
}

TEST(WordTable, StoresMananaAsSixWindows1252BytesWithTheEnyeThird)
{
    const char* word = CWordTable::Word(5, 1, 0);
    // Stops the test on a wrong length, since the lines below index into the word. In UTF-8 the
    // enye would take two bytes and make it 7.
    ASSERT_EQ(std::strlen(word), 6u);
    // Plain char may be signed, and 0xD1 would then compare as a negative number without the cast.
    EXPECT_EQ(static_cast<unsigned char>(word[2]), 0xD1);
    EXPECT_EQ(std::string(word, 2), "MA");
    EXPECT_EQ(std::string(word + 3), "ANA");
}

TEST(WordTable, JudgesAWordSharedBetweenRowsOnlyByTheRowBeingAsked)
{
    struct Case {
        int category, row, column;
        bool right;
    };
    // "NOON" is right for MEDIODIA and a distractor for MANANA and NOCHE.
    const Case cases[] = {
        {5, 2, 1, true},
        {5, 1, 2, false},
        {5, 4, 2, false},
        // "BRIDGE" is right for PUENTE and a distractor for MUELLE.
        {4, 1, 1, true},
        {4, 4, 2, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "category " << k.category << " row " << k.row);
        EXPECT_EQ(CWordTable::IsCorrect(k.category, k.row, k.column), k.right);
    }
    // Confirms that the three NOON cases above really point at the same word, so the differing
    // verdicts come from the row.
    EXPECT_STREQ(CWordTable::Word(5, 2, 1), "NOON");
    EXPECT_STREQ(CWordTable::Word(5, 1, 2), "NOON");
    EXPECT_STREQ(CWordTable::Word(5, 4, 2), "NOON");
}
