// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InstructionText.h"

#include "FontFaceList.h"

#include <iterator>
#include <string>
#include <utility>

namespace verbolandia {

namespace {

// One source line per entry. The split into source lines means nothing to
// the reader: the paginator flows the words of all lines together, so lines
// end wherever the wording is easiest to edit. The lines of the font list,
// the sounds and the requirements are the exception: their wording and their
// split are fixed, one list item per entry, trailing spaces included, because
// readers of Slots() see the entries as they stand here.
//
// The text up to the font list, which is made from FontFaceList: one item a
// face, the last one closing the paragraph.
const char* const textBeforeFaces[] = {
    "[Introduction to VERBOLANDIA .. The object of this game is",
    "to find the English word that best matches a given Spanish word. When the program starts, you see the",
    "Menu screen, with an ivory background, instructions and six buttons. Clicking one of the buttons selects",
    "the category of words you will play and brings up the Play screen, which has a black background. The F1",
    "key shows these instructions; it works only from the Menu screen. To leave the",
    "instructions, press the End Key. .. ,, ",

    "[Definitions .. ",
    "A session is everything you do from the moment you start the program until you leave it, and it",
    "usually holds one or more games. ,, ",
    "A game consists of six categories, and each category consists of five words. .. ,, ",

    "[Description and Events .. ",
    "When the program starts, the Menu screen is shown. Press Ctrl and P together to print these",
    "instructions, press F1 to display them, and use Page Down and Page Up to move through them. From the",
    "instructions, press End to return to the Menu screen. .. ",
    "Click one of the six category buttons to start a category. A Spanish word is shown on the left, and you",
    "hear it pronounced. Three English words are shown on the right, and only one of them is correct. When",
    "you click the correct one, you hear applause (or a beep, if you prefer), your score goes up by the value",
    "shown in the top left corner of the screen, and the next word of the category comes up, five words in",
    "all. When you click a wrong word, you hear a brrr sound, your score does not go up, and the value shown",
    "is cut in half. .. ",
    "After you have matched all five words of a category, the program goes back to the Menu screen by",
    "itself. Near its bottom, the Menu screen shows your total cumulative score, the number of categories",
    "you have played and your average score per category. A game ends after all six categories have been",
    "played; press the Home key to start another game. You can leave the program at any time with Alt+F4",
    "or with the Exit item of the File menu. .. ,, ",

    "[Play Screen .. ",
    "Near the top left corner is the number of points a right click will earn. It starts at 4, becomes 2",
    "after a wrong click, 1 after a second wrong click, and then 0, where it stays. On the left, an oval",
    "holds the Spanish word. On the right, three ovals hold three English words, one of which is the",
    "correct answer. .. ,, ",

    "[How to Play .. ",
    "A game consists of six categories of five words each. In a game, each category can be selected only",
    "once. The idea is to find the English word on the right that best matches the Spanish word on the",
    "left, and to click it with the left mouse button. Your first try earns four points, the second try",
    "two, the third try one, and later tries none. Clicking the Spanish word plays its sound again. .. ,, ",
};

// The count comes from the list, the wording around it is fixed.
const char* const fontsHeadingBeforeCount = "[Fonts .. This game has a list of ";
const char* const fontsIntroductionAfterCount[] = {
    " fonts. Each time you start a session, one of these is selected randomly. If",
    "your computer has the selected font, it will be used. If not, a different one will be tried. Following is a",
    "list of these fonts. If you are missing one or more, you might get additional fonts and add them to the",
    "appropriate folder (usually Fonts, under WINDOWS, on the C drive): .. ",
};

const char* const textAfterFaces[] = {
    "[Sounds .. The following is a list of sounds and their meanings: ,, ",
    "- :: The Spanish word. When it first comes up and when you click on it. ,, ",
    "- :: A short beep means you got the right answer. You may replace the short beep with the sound of applause by clicking on the ",
    "'Applause' item of the Sounds menu at any time. To restore the short beep sound, click on the 'Beep' item of the Sounds menu. ,, ",
    "- :: A brrr sound means that you clicked on the wrong word. ,, ",
    "There are other sounds which are not directly related to your clicks. For example, there",
    "is an introduction sound when VERBOLANDIA first starts. .. ,, ",

    "[Minimum System Requirements .. You need a PC with: ,, ",
    "- :: A speed of 233MHz ,, ",
    "- :: Windows 95/98/NT/2000/ME/XP/Vista ,, ",
    "- :: 2MB of free space on a hard drive for the application ,, ",
    "- :: 16MB of Ram ,, ",
    "- :: Hi Color (16 bit color) at a resolution of 800x600 or greater ,, ",
    "- :: Sound ,, ",
    "- :: Mouse and Keyboard ,, ",
};

std::vector<std::string> BuiltInText()
{
    std::vector<std::string> lines(std::begin(textBeforeFaces), std::end(textBeforeFaces));
    lines.push_back(fontsHeadingBeforeCount + std::to_string(fontFaceCount) + fontsIntroductionAfterCount[0]);
    lines.insert(lines.end(), std::next(std::begin(fontsIntroductionAfterCount)),
                 std::end(fontsIntroductionAfterCount));
    for (int f = 0; f < fontFaceCount; ++f)
        lines.push_back(std::string("- :: ") + FontFaceList[f] + (f + 1 < fontFaceCount ? " ,, " : " ,, .. "));
    lines.insert(lines.end(), std::begin(textAfterFaces), std::end(textAfterFaces));
    return lines;
}

} // namespace

CInstructionLines::CInstructionLines() : CInstructionLines(BuiltInText()) {}

// Takes the vector by value and moves it into slots_, so a caller that passes a temporary pays for
// no second copy of the strings. The lines are stored as given, neither trimmed nor checked for
// markup. An empty vector is valid: the marker is then the sole slot, and Paginate writes no word
// and leaves one page holding one empty line. A line equal to the end marker ends the text early,
// because Paginate stops at the first match and reads nothing after it. The constructor is
// explicit, so a plain vector is not turned into instruction text by accident.
CInstructionLines::CInstructionLines(std::vector<std::string> textLines) : slots_(std::move(textLines))
{
    // Added after the move, so the marker follows the last text line: two lines give three slots,
    // with the text in 0 and 1 and the marker in 2. It is added even when the text already holds
    // one. Paginate compares a whole slot with the marker before it splits the slot into words, so
    // the marker itself is not set on a page, whereas the same characters inside a longer line are
    // ordinary text. Code that counts lines through Slots().size() has to subtract one. Slots()
    // returns a const reference, so its readers cannot append anything behind the marker through
    // it.
    slots_.emplace_back(endMarker);
}

} // namespace verbolandia
