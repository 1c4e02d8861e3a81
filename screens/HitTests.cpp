// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HitTests.h"

#include "ScreenLayout.h"

#include "game/GameSession.h"
#include "game/WordTable.h"

namespace verbolandia {

// Answers what a point of the client area meets by testing it against the layout's shapes in a
// fixed order. Both functions only read the layout and the session, so acting on the result is the
// caller's part.
int CategoryAt(const CScreenLayout& layout, const CGameSession& session, int x, int y)
{
    for (int k = 0; k < CWordTable::categoryCount; ++k) {
        if (ContainsInclusive(layout.categoryOvals[k], x, y) && !session.played[k])
            return k;
    }
    return -1;
}

PlayTarget PlayTargetAt(const CScreenLayout& layout, const CGameSession& session, int x, int y)
{
    if (ContainsInclusive(layout.spanishOval, x, y))
        return PlayTarget::SpanishWord;
    // Tested before the column, because where this oval lies inside the column the right choice
    // would otherwise come back as AnswerColumn.
    if (ContainsInclusive(layout.choiceOvals[session.CorrectPosition()], x, y))
        return PlayTarget::RightChoice;
    if (ContainsStrict(layout.AnswerColumn(), x, y))
        return PlayTarget::AnswerColumn;
    return PlayTarget::Nothing;
}

} // namespace verbolandia
