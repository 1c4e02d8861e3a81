// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameSession.h"

#include "ShuffledOrder.h"
#include "SoundIds.h"
#include "WordTable.h"

#include <cstdlib>
#include <ctime>

namespace verbolandia {

CGameSession::CGameSession() { std::srand(static_cast<unsigned>(std::time(nullptr))); }

void CGameSession::ChooseCategory(int k)
{
    category = k;
    played[k] = true;
    wordStep = 0;
    ShuffledOrder(CWordTable::rowsPerCategory, wordOrder);
    mode = ScreenMode::Play;
    pointsOnOffer = 4;
    newWordPending = true;
}

void CGameSession::PrepareNewWord()
{
    // The choice order draws first and the colours right after it, so a given
    // seed always gives the same screens.
    ShuffledOrder(choiceCount, choiceOrder);
    for (auto& column : choiceOrder)
        column += 1;
    // One colour for each oval of the Play screen: the Spanish word and its choices.
    ShuffledOrder(CWordTable::columnsPerRow, colourOrder);
    newWordPending = false;
}

void CGameSession::AnswerRight()
{
    totalScore += pointsOnOffer;
    if (wordStep >= CWordTable::rowsPerCategory - 1) {
        wordStep = 0;
        mode = ScreenMode::Menu;
        categoriesPlayed += 1;
    } else {
        wordStep += 1;
        pointsOnOffer = 4;
        newWordPending = true;
    }
}

void CGameSession::AnswerWrong() { pointsOnOffer = pointsOnOffer >= 2 ? pointsOnOffer / 2 : 0; }

void CGameSession::StartNewGame()
{
    categoriesPlayed = 0;
    for (auto& flag : played)
        flag = 0;
    totalScore = 0;
    pointsOnOffer = 4;
    mode = ScreenMode::Menu;
    std::srand(static_cast<unsigned>(std::time(nullptr)));
}

int CGameSession::AverageScore() const
{
    // There is no average before a category is completed; 0 keeps a stray
    // call from dividing by zero.
    if (categoriesPlayed <= 0)
        return 0;
    return (totalScore + categoriesPlayed / 2) / categoriesPlayed;
}

bool CGameSession::IsGameOver() const { return categoriesPlayed >= CWordTable::categoryCount; }

int CGameSession::CurrentWordRow() const { return wordOrder[wordStep]; }

int CGameSession::CorrectPosition() const
{
    const int row = CurrentWordRow();
    for (int p = 0; p < choiceCount; ++p) {
        if (CWordTable::IsCorrect(category, row, choiceOrder[p]))
            return p;
    }
    // Unreachable with the built-in key, which marks one column of every row.
    return -1;
}

int CGameSession::RightAnswerSound() const { return applause ? SOUND_APPLAUSE : SOUND_BEEP; }

} // namespace verbolandia
