// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameSession.h"
#include "game/WordTable.h"
#include "platform/Geometry.h"

#include <QString>

#include <array>
#include <functional>
#include <string_view>
#include <variant>
#include <vector>

namespace verbolandia {

class CFontObject;
class CViewReadout;
struct CMenuTextBoxes;
struct CPageBuffer;
struct CScreenLayout;
struct CSessionFont;

// What each screen tells an assistive technology (a screen reader, a
// magnifier, a switch device), with a member for each thing it shows. The
// screens draw everything themselves, so nothing of them is a widget the
// toolkit could describe; these are built from the session and the layout
// alone, by functions that only read, and the accessibility layer turns
// them into the toolkit's interfaces.

// A text the screen draws, as it is read, and where it stands in the view's
// coordinates.
struct CToldText {
    QString text;
    Rect box;
    friend bool operator==(const CToldText&, const CToldText&) = default;
};

// An oval a press acts on.
struct CToldButton {
    QString name;
    Rect box;
    // False for an oval a click leaves alone (a category already played).
    bool available = true;
    // The point of the view where a left click has the oval's effect: inside
    // the oval and off its text, whose pixels need not count as the oval's.
    int pressX = 0;
    int pressY = 0;
    friend bool operator==(const CToldButton&, const CToldButton&) = default;
};

struct CMenuTells {
    CToldText title;
    std::array<CToldButton, CWordTable::categoryCount> categories;
    // The drawn line is set out with "%6i" fields; this is its words.
    CToldText scoreLine;
    CToldText help;
    // The name of the face the game's words are drawn in.
    CToldText faceName;
    friend bool operator==(const CMenuTells&, const CMenuTells&) = default;
};

struct CPlayTells {
    // "Points:" and the points a right answer earns now.
    CToldText points;
    CToldText category;
    CToldButton spanishWord;
    // Top to bottom, as the choice order places them.
    std::array<CToldButton, CWordTable::choiceCount> choices;
    friend bool operator==(const CPlayTells&, const CPlayTells&) = default;
};

struct CInstructionsLine {
    CToldText line;
    bool heading = false;
    friend bool operator==(const CInstructionsLine&, const CInstructionsLine&) = default;
};

struct CInstructionsTells {
    // The page's lines that show any words, top to bottom.
    std::vector<CInstructionsLine> lines;
    // The page's number, from 1, where it is drawn.
    CToldText pageNumber;
    friend bool operator==(const CInstructionsTells&, const CInstructionsTells&) = default;
};

// The screen shown, or none: before the layout, and while the screen is a
// picture that takes no input.
using CScreenTells = std::variant<std::monostate, CMenuTells, CPlayTells, CInstructionsTells>;

// The extent of a text in a font, as the view's surface measures it.
using MeasureText = std::function<Extent(const CFontObject& font, std::string_view text)>;

// The Menu as its last draw placed its texts.
CMenuTells MenuTells(const CScreenLayout& layout, const CGameSession& session, const CSessionFont& sessionFont,
                     const CMenuTextBoxes& boxes);
CPlayTells PlayTells(const MeasureText& measure, const CScreenLayout& layout, const CGameSession& session,
                     const CSessionFont& sessionFont);
// Page currentPage (from 1) of pages, its lines measured in bodyFont and
// the layout's heading font.
CInstructionsTells InstructionsTells(const MeasureText& measure, const CScreenLayout& layout,
                                     const CPageBuffer& pages, int currentPage, const CFontObject& bodyFont);
// The screen a view's readout shows now, measured at the pixel ratio the
// screen is drawn at; none unless the view takes input.
CScreenTells TellsOf(const CViewReadout& readout);

// The name of the screen: "Menu", "Play", "Instructions"; empty for none.
QString ScreenName(const CScreenTells& tells);

// A screen as one text, in the order a sighted player takes it in: the
// Menu's score line, then the first category still to play; the Play
// screen's points, category, Spanish word and the three choices; the
// Instructions' page number, then the page. A reader is told it when the
// screen comes, and again whenever the focus comes back to the screen.
QString ScreenSummary(const CScreenTells& tells);

// Whether the run went from before to after by a right answer: the next
// word of the same category, or the Menu with one more category complete.
bool AnsweredRightBetween(const CGameSession& before, const CGameSession& after);
// What a reader is told when a screen comes: its summary, after a right
// answer first that it was right. That word belongs to the answer: a
// screen told again later is told by its summary alone.
QString ArrivalText(const CScreenTells& tells, bool answeredRight);

// A drawn text as it is read: the runs of spaces that set it out on the
// screen are one space, and none at its ends.
QString SpokenText(const QString& drawn);

} // namespace verbolandia
