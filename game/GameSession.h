// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "WordTable.h"

#include <cstdint>

namespace verbolandia {

enum class ScreenMode : std::int32_t { Menu = 0, Instructions = 1, Play = 2 };

// The state of play and its rules. Pure logic: it draws nothing and plays
// nothing; its callers play the sound each event announces (RightAnswerSound,
// SOUND_WRONG, the word's pronunciation) at the points its operations name.
class CGameSession {
public:
    // Column 0 of a row is the Spanish word; the other columns are its
    // English choices, shown in the display positions 0..choiceCount-1.
    static constexpr int choiceCount = CWordTable::choiceCount;

    // Seeds the C library generator with srand(time(NULL)).
    CGameSession();

    ScreenMode mode = ScreenMode::Menu;
    std::int32_t category = 0;
    std::int32_t wordStep = 0;
    std::int32_t wordOrder[CWordTable::rowsPerCategory] = {0, 1, 2, 3, 4};
    std::int32_t choiceOrder[choiceCount] = {1, 2, 3};
    std::int32_t colourOrder[CWordTable::columnsPerRow] = {0, 1, 2, 3};
    bool newWordPending = false;
    std::int32_t pointsOnOffer = 4;
    std::int32_t totalScore = 0;
    std::int32_t categoriesPlayed = 0;
    bool played[CWordTable::categoryCount] = {false, false, false, false, false, false};
    bool applause = false;
    bool introPlayed = false;

    // Precondition: mode is Menu and played[k] is 0.
    void ChooseCategory(int k);
    // Called by the Play draw when newWordPending is 1.
    void PrepareNewWord();
    // Called after RightAnswerSound() has played to its end.
    void AnswerRight();
    // Called after SOUND_WRONG has played to its end.
    void AnswerWrong();
    // Called for Home, only when mode is Menu and IsGameOver() holds; reseeds the generator.
    void StartNewGame();

    // Defined only when categoriesPlayed > 0: the average rounded half up.
    int AverageScore() const;
    bool IsGameOver() const;
    int CurrentWordRow() const;
    // The display position 0..2 whose choice is the right English word.
    int CorrectPosition() const;
    int RightAnswerSound() const;

    // Equal when every member is.
    friend bool operator==(const CGameSession&, const CGameSession&) = default;
};

} // namespace verbolandia
