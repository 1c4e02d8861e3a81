// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedWidthMeasure.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

// Checks the built-in instruction text twice over: as the raw slots it is stored in, and as the
// lines the paginator makes of it. Source() supplies the slots without the end marker, built once
// and then only read, and IndexOf() finds a slot by its exact content. The raw tests compare the
// closing sections, the introduction, the line lengths, the bytes and the control words.
// OnOnePage() sends the text through Paginate in units of one character, so the layout tests can
// look at the lines next to a heading or at the end.
const std::vector<std::string>& Source()
{
    // Built on the first call, so a failed end marker check is reported in whichever test happens
    // to call Source() first.
    static const std::vector<std::string> lines = [] {
        const CInstructionLines text;
        std::vector<std::string> s = text.Slots();
        EXPECT_EQ(s.back(), CInstructionLines::endMarker);
        // The marker is a slot of its own, not text. Left in, it would shift the comparison of the
        // tail by one line.
        s.pop_back();
        return s;
    }();
    return lines;
}

// The match is exact, trailing spaces included. A line that isn't there gives s.size() instead of
// a failure, so callers check the result against a bound before they index with it.
std::size_t IndexOf(const std::string& line)
{
    const auto& s = Source();
    return static_cast<std::size_t>(std::find(s.begin(), s.end(), line) - s.begin());
}

// The font list as the session font tries it; the instruction text lists the
// same faces in the same order.
// clang-format off
const char* const faceNames[35] = {
    "Glowworm", "Yearbook Outline", "Comic Sans MS Bold", "DynameBlackSSK", "Franklin Gothic Heavy",
    "Bertram", "Challenge Extra Bold", "Ginko", "Mead Bold", "Ransom Bold", "Trebuchet MS Bold", "Artistik",
    "Bauhaus 93", "TRENDY", "Weltron Urban", "Impact", "Croobie", "Alba", "Pussycat", "Vrinda",
    "Cooper Black", "Forte", "Harrington", "Jokerman", "Westminster", "Playbill", "Matisse ITC",
    "ShoestringSSK", "Snap ITC", "Stencil", "Verdana", "JOAN", "BATAVIA", "MICRODOT", "HELTERSKELTER",
};
// clang-format on

std::vector<std::string> ExpectedClosingSections()
{
    std::vector<std::string> lines = {
        "[Fonts .. This game has a list of 35 fonts. Each time you start a session, one of these is selected randomly. If",
        "your computer has the selected font, it will be used. If not, a different one will be tried. Following is a",
        "list of these fonts. If you are missing one or more, you might get additional fonts and add them to the",
        "appropriate folder (usually Fonts, under WINDOWS, on the C drive): .. ",
    };
    // Stops after index 33, since the last face closes the whole list and needs an extra "..".
    // Index 0 gives "- :: Glowworm ,, ".
    for (int f = 0; f < 34; ++f)
        lines.push_back(std::string("- :: ") + faceNames[f] + " ,, ");
    lines.push_back("- :: HELTERSKELTER ,, .. ");
    const std::vector<std::string> rest = {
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
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

TEST(InstructionText, EndsWithTheFontsSoundsAndRequirementsExactlyAsWritten)
{
    const auto expected = ExpectedClosingSections();
    // Four lines of font introduction, 35 faces, seven lines on sounds and eight on requirements
    // make 54. The sum catches a line dropped from the expected list itself.
    ASSERT_EQ(expected.size(), 4u + 35u + 7u + 8u);
    const auto& s = Source();
    // Must hold before the iterator is moved back below, which would otherwise step in front of
    // the first line.
    ASSERT_GE(s.size(), expected.size());
    const std::vector<std::string> tail(s.end() - static_cast<std::ptrdiff_t>(expected.size()), s.end());
    EXPECT_EQ(tail, expected);
}

TEST(InstructionText, ListsThirtyFiveFontLines)
{
    // One past the last line of the introduction to the list, which is the first face.
    const auto first = IndexOf("appropriate folder (usually Fonts, under WINDOWS, on the C drive): .. ") + 1;
    const auto sounds = IndexOf("[Sounds .. The following is a list of sounds and their meanings: ,, ");
    // The indexes are unsigned, so the order has to be settled before the subtraction, which would
    // wrap round.
    ASSERT_LT(first, sounds);
    EXPECT_EQ(sounds - first, 35u);
    for (auto i = first; i < sounds; ++i)
        EXPECT_EQ(Source()[i].rfind("- :: ", 0), 0u) << Source()[i];
}

TEST(InstructionText, OpensAndClosesTheIntroductionWithItsOwnLines)
{
    const auto& s = Source();
    EXPECT_EQ(s.front(), "[Introduction to VERBOLANDIA .. The object of this game is");
    const auto last = IndexOf("instructions, press the End Key. .. ,, ");
    // Also stops the test when the closing line isn't found, because IndexOf() then gives s.size()
    // and the next index would be out of range.
    ASSERT_LT(last + 1, s.size());
    EXPECT_EQ(s[last + 1].rfind("[Definitions .. ", 0), 0u);
}

// Every byte is printable Windows-1252: no control character, none of the
// five codes the code page leaves undefined.
bool IsPrintableCp1252(unsigned char c)
{
    // 0x1F is refused and 0x20, the space, passes. Codes from 0x80 up pass too unless listed
    // below, so accented letters are allowed.
    if (c < 0x20 || c == 0x7F)
        return false;
    return c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

TEST(InstructionText, EverySourceLineHasTextAndFitsTheLineCopy)
{
    for (const auto& line : Source()) {
        // Catches a line of nothing but spaces as well as one of length zero.
        EXPECT_NE(line.find_first_not_of(' '), std::string::npos) << "empty line";
        // A line of 359 bytes passes and one of 360 fails.
        EXPECT_LE(line.size(), 359u) << line;
        EXPECT_TRUE(std::all_of(line.begin(), line.end(), [](char c) {
            return IsPrintableCp1252(static_cast<unsigned char>(c));
        })) << line;
    }
}

// The whole text on one page, on lines wide enough that no prose line wraps
// before a break, so the lines around every heading can be read together.
CPageBuffer OnOnePage()
{
    // With one unit per character and per line, the limits below mean a million characters to a
    // line and a thousand lines to the page.
    FixedWidthMeasure measure(1, 1);
    CPageBuffer pages;
    Paginate(CInstructionLines(), measure, 1000000, 1000, 1000, pages);
    // An EXPECT, because the ASSERT macros can't be used in a function that returns a value.
    EXPECT_EQ(pages.pageCount, 1);
    return pages;
}

TEST(InstructionText, HasEightHeadingsEachAloneWithAnEmptyLineAfterAndTwoBefore)
{
    const CPageBuffer pages = OnOnePage();

    std::vector<std::string> headings;
    for (int i = 0; i <= pages.pages[0].lastLine; ++i) {
        const std::string& line = pages.Line(0, i);
        if (line.empty() || line.front() != '[')
            continue;
        headings.push_back(line);
        EXPECT_EQ(pages.Line(0, i + 1), "") << line;
        if (i > 0) {
            EXPECT_EQ(pages.Line(0, i - 1), "") << line;
            EXPECT_EQ(pages.Line(0, i - 2), "") << line;
            // Text on the third line above proves there are exactly two empty lines, not three or
            // more.
            EXPECT_NE(pages.Line(0, i - 3), "") << line;
        }
    }
    EXPECT_EQ(headings,
              (std::vector<std::string>{"[Introduction to VERBOLANDIA ", "[Definitions ",
                                        "[Description and Events ", "[Play Screen ", "[How to Play ", "[Fonts ",
                                        "[Sounds ", "[Minimum System Requirements "}));
}

TEST(InstructionText, ProseSectionsHaveTheirParagraphsAndLineBreaks)
{
    // Control words between a heading's ".." and the break that closes the section.
    struct Section {
        // Holds just the word that carries the bracket, such as "[How" for "[How to Play".
        std::string heading;
        std::vector<std::string> breaks;
    };
    std::vector<Section> sections;
    // Lives outside the loop over the lines, so a heading may run on into the next source line
    // before its ".." comes.
    bool inHeading = false;
    for (const auto& source : Source()) {
        std::string word;
        // The added space ends the last word of the line, so no word runs over into the next one.
        for (char c : source + ' ') {
            if (c != ' ') {
                word += c;
                continue;
            }
            if (word.empty())
                continue;
            if (word.front() == '[') {
                sections.push_back({word, {}});
                inHeading = true;
            } else if (inHeading && word == "..") {
                // This ".." belongs to the heading and isn't recorded. "[Sounds .. The following
                // ... meanings: ,, " therefore records a single ",,".
                inHeading = false;
            } else if (!inHeading && !sections.empty() && (word == ".." || word == ",," || word == "...")) {
                sections.back().breaks.push_back(word);
            }
            word.clear();
        }
    }
    // Guards the fixed indexes below. The last three sections are left to the test that compares
    // them word for word.
    ASSERT_EQ(sections.size(), 8u);
    using V = std::vector<std::string>;
    EXPECT_EQ(sections[0].breaks, (V{"..", ",,"}));
    EXPECT_EQ(sections[1].breaks, (V{",,", "..", ",,"}));
    EXPECT_EQ(sections[2].breaks, (V{"..", "..", "..", ",,"}));
    EXPECT_EQ(sections[3].breaks, (V{"..", ",,"}));
    EXPECT_EQ(sections[4].breaks, (V{"..", ",,"}));
}

TEST(InstructionText, LastPageEndsWithTheEmptyLineAfterTheLastRequirement)
{
    const CPageBuffer pages = OnOnePage();
    const int lastLine = pages.pages.back().lastLine;
    EXPECT_EQ(pages.Line(0, lastLine), "");
    // The source line "- :: Mouse and Keyboard ,, " is expected with four spaces after the dash
    // and without its control word.
    EXPECT_EQ(pages.Line(0, lastLine - 1), "-    Mouse and Keyboard ");
}

} // namespace
