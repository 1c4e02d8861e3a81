// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedWidthMeasure.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

// Pages of linesPerPage lines, each line narrower than widthInChars characters.
CPageBuffer Paginated(const std::vector<std::string>& source, int widthInChars, int linesPerPage)
{
    FixedWidthMeasure measure(1, 10);
    CPageBuffer pages;
    // A line is 10 high, so 6 lines make a height of 60, and 60 / 10 gives 6 back. That holds from
    // 3 to 44 lines, the floor and the printer cap that the PageLimits cases show.
    Paginate(CInstructionLines(source), measure, widthInChars, linesPerPage * 10, printerLinesPerPageCap, pages);
    return pages;
}

// Lines 0 to lastLine of one page.
std::vector<std::string> PageLines(const CPageBuffer& pages, int page)
{
    std::vector<std::string> lines;
    // lastLine is an index, so the loop includes it, and a page whose lastLine is 0 still yields
    // one line.
    for (int i = 0; i <= pages.pages.at(static_cast<std::size_t>(page)).lastLine; ++i)
        lines.push_back(pages.Line(page, i));
    return lines;
}

// "w0 ,, w1 ,, ..." : n lines of one word each, leaving the next word on line n.
std::string FillerLines(int n)
{
    // FillerLines(2) is "w0 ,, w1 ,, ". FillerLines(0) is empty, so what follows it is the first
    // word of the text.
    std::string s;
    for (int k = 0; k < n; ++k) {
        s += 'w';
        s += std::to_string(k);
        s += " ,, ";
    }
    return s;
}

struct SettingCase {
    const char* name;
    std::vector<std::string> source;
    std::vector<std::string> lines;
};

void PrintTo(const SettingCase& c, std::ostream* os) { *os << testing::PrintToString(c.source); }

class WordsAreSet : public ::testing::TestWithParam<SettingCase> {};

TEST_P(WordsAreSet, EachFollowedByOneSpaceWithLeadingColonsAsSpaces)
{
    const auto& c = GetParam();
    // No case needs 200 characters or 20 lines, so nothing wraps and the markup alone decides the
    // lines.
    const CPageBuffer pages = Paginated(c.source, 200, 20);
    ASSERT_EQ(pages.pageCount, 1);
    EXPECT_EQ(PageLines(pages, 0), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Markup, WordsAreSet,
    ::testing::Values(
        SettingCase{"ListItemIsDashFourSpacesNameAndSpace", {"- :: Glowworm ,, "}, {"-    Glowworm ", ""}},
        SettingCase{"ColonInsideOrAtTheEndStays", {"the C drive): and a:b"}, {"the C drive): and a:b "}},
        SettingCase{"DoubleColonAloneIsATwoSpaceWord", {"::"}, {"   "}},
        SettingCase{"EveryLeadingColonBecomesASpace", {":::x y"}, {"   x y "}},
        SettingCase{"RunsOfSpacesAndLineEndsSeparateWords", {"a    b", "c", "  d  "}, {"a b c d "}},
        SettingCase{"WordsEndingInFullStopsAreText", {"Key. not. .x ,,x"}, {"Key. not. .x ,,x "}},
        SettingCase{"LineBreakEndsTheLine", {"a ,, b"}, {"a ", "b "}},
        SettingCase{"ParagraphBreakLeavesOneEmptyLine", {"a .. b"}, {"a ", "", "b "}},
        SettingCase{"BreaksInARowLeaveEmptyLines", {"a ,, ,, .. b"}, {"a ", "", "", "", "b "}},
        SettingCase{"HeadingIsALineOfItsOwnWords", {"[Definitions .. Text"}, {"[Definitions ", "", "Text "}},
        SettingCase{"TextEndsOnTheCurrentLine", {"a ,, "}, {"a ", ""}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct FitCase {
    const char* name;
    std::string source;
    int widthInChars;
    std::vector<std::string> lines;
};

void PrintTo(const FitCase& c, std::ostream* os)
{
    *os << '"' << c.source << "\" in " << c.widthInChars << " characters";
}

class LinesFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(LinesFit, OnlyWhileTheWholeLineIsNarrowerThanTheUsableWidth)
{
    const auto& c = GetParam();
    const CPageBuffer pages = Paginated({c.source}, c.widthInChars, 20);
    ASSERT_EQ(pages.pageCount, 1);
    EXPECT_EQ(PageLines(pages, 0), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, LinesFit,
    ::testing::Values(
        // "abcd efg " is 9 wide, "abcd efgh " 10.
        FitCase{"LineOneNarrowerFits", "abcd efg", 10, {"abcd efg "}},
        FitCase{"LineAsWideAsTheAreaDoesNotFit", "abcd efgh", 10, {"abcd ", "efgh "}},
        FitCase{"TooWideWordIsSetAloneAndTheNextWordFollowsOnTheNextLine",
                "ab verylongword cd",
                10,
                {"ab ", "verylongword ", "cd "}},
        FitCase{"TooWideWordAfterABreakLeavesTheEmptyLineEmpty",
                "ab ,, verylongword cd",
                10,
                {"ab ", "", "verylongword ", "cd "}},
        FitCase{"TooWideFirstWordLeavesLineZeroEmpty", "verylongword cd", 10, {"", "verylongword ", "cd "}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Paginator, MeasuresTheWholeLineAfterEveryWord)
{
    struct RecordingMeasure : ITextMeasure {
        std::vector<std::string> widths;
        int Width(std::string_view text) override
        {
            // Kept as a string, because the view may point into a line that grows with the next
            // word.
            widths.emplace_back(text);
            return static_cast<int>(text.size());
        }
        int Height(std::string_view) override { return 10; }
    } measure;
    CPageBuffer pages;
    Paginate(CInstructionLines({"aa bb ,, cc"}), measure, 100, 100, printerLinesPerPageCap, pages);
    // The list is exact, so it also shows that a break is not measured and that a new line starts
    // afresh: "cc " comes without the words before the break.
    EXPECT_EQ(measure.widths, (std::vector<std::string>{"aa ", "aa bb ", "cc "}));
}

TEST(Paginator, LineHeightIsTheHeightOfMWAndLinesPerPageFollowsIt)
{
    struct MWMeasure : ITextMeasure {
        int Width(std::string_view text) override { return static_cast<int>(text.size()); }
        // Text other than "MW" is 1 high, so measuring another string would give 658 lines, capped
        // to 36, instead of 658 / 25 = 26 with the remainder dropped.
        int Height(std::string_view text) override { return text == "MW" ? 25 : 1; }
    } measure;
    CPageBuffer pages;
    Paginate(CInstructionLines({"a"}), measure, 941, 658, screenLinesPerPageCap, pages);
    EXPECT_EQ(pages.lineHeight, 25);
    EXPECT_EQ(pages.linesPerPage, 26);
    EXPECT_EQ(pages.usableWidth, 941);
    EXPECT_EQ(pages.usableHeight, 658);
}

constexpr int L = 6;

// Where a heading would start, given as the number of filler lines before it, and where it is
// expected to end up. Pages and lines count from 0.
struct HeadingCase {
    int arrivesOnLine;
    int pageCount;
    int firstPageLastLine;
    int headingPage;
    int headingLine;
};

void PrintTo(const HeadingCase& c, std::ostream* os)
{
    *os << "heading on line " << c.arrivesOnLine << " of " << L;
}

class HeadingBreak : public ::testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingBreak, MovesAHeadingOffTheLastTwoLines)
{
    const auto& c = GetParam();
    const CPageBuffer pages = Paginated({FillerLines(c.arrivesOnLine) + "[Head .. body"}, 100, L);
    ASSERT_EQ(pages.pageCount, c.pageCount);
    EXPECT_EQ(pages.pages[0].lastLine, c.firstPageLastLine);
    EXPECT_EQ(pages.Line(c.headingPage, c.headingLine), "[Head ");
    EXPECT_EQ(pages.Line(c.headingPage, c.headingLine + 1), "");
    EXPECT_EQ(pages.Line(c.headingPage, c.headingLine + 2), "body ");
    if (c.headingPage == 1) {
        // The old page keeps its empty lines up to the one the heading arrived on.
        EXPECT_EQ(pages.Line(0, c.arrivesOnLine), "");
        EXPECT_EQ(pages.Line(0, c.arrivesOnLine - 1), 'w' + std::to_string(c.arrivesOnLine - 1) + ' ');
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Lines, HeadingBreak,
                         ::testing::Values(HeadingCase{0, 1, 2, 0, 0},              // the text's first word
                                           HeadingCase{L - 3, 1, L - 1, 0, L - 3},  // stays: fits with its text line
                                           HeadingCase{L - 2, 2, L - 2, 1, 0},
                                           HeadingCase{L - 1, 2, L - 1, 1, 0}));
// clang-format on

TEST(Paginator, HeadingBreakInTheMiddleOfALineWritesNoWordTwice)
{
    const CPageBuffer pages = Paginated({FillerLines(L - 2) + "x [Head .. body"}, 100, L);
    ASSERT_EQ(pages.pageCount, 2);
    EXPECT_EQ(pages.Line(0, L - 2), "x ");
    EXPECT_EQ(pages.pages[0].lastLine, L - 2);
    EXPECT_EQ(pages.Line(1, 0), "[Head ");
}

struct FullPageCase {
    const char* name;
    std::string source;
};

void PrintTo(const FullPageCase& c, std::ostream* os)
{
    *os << '"' << c.source << "\" on pages of " << L << " lines";
}

class BreakThatFillsThePage : public ::testing::TestWithParam<FullPageCase> {};

TEST_P(BreakThatFillsThePage, LeavesNoEmptyLineAtTheTopOfTheNextPage)
{
    const CPageBuffer pages = Paginated({GetParam().source}, 100, L);
    ASSERT_EQ(pages.pageCount, 2);
    EXPECT_EQ(pages.pages[0].lastLine, L - 1);
    EXPECT_EQ(pages.Line(1, 0), "next ");
    EXPECT_EQ(pages.pages[1].lastLine, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Breaks, BreakThatFillsThePage,
    ::testing::Values(FullPageCase{"LineBreakOnTheLastLine", FillerLines(L - 1) + "last ,, next"},
                      FullPageCase{"ParagraphBreakOnTheLastLine", FillerLines(L - 1) + "last .. next"},
                      FullPageCase{"ParagraphBreakOnTheLineBeforeTheLast", FillerLines(L - 2) + "last .. next"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Paginator, WordThatDoesNotFitOnTheLastLineStartsTheNextPage)
{
    const CPageBuffer pages = Paginated({FillerLines(L - 1) + "last verylongword"}, 10, L);
    ASSERT_EQ(pages.pageCount, 2);
    EXPECT_EQ(pages.Line(0, L - 1), "last ");
    EXPECT_EQ(PageLines(pages, 1), std::vector<std::string>{"verylongword "});
}

TEST(Paginator, PageBreakEndsThePageOnItsOwnLine)
{
    const CPageBuffer pages = Paginated({"a ,, b ... c"}, 100, L);
    ASSERT_EQ(pages.pageCount, 2);
    EXPECT_EQ(PageLines(pages, 0), (std::vector<std::string>{"a ", "b "}));
    EXPECT_EQ(PageLines(pages, 1), std::vector<std::string>{"c "});
}

TEST(Paginator, FinalLineBreakOnTheLastLineAddsAnEmptyPage)
{
    const CPageBuffer pages = Paginated({FillerLines(L)}, 100, L);
    ASSERT_EQ(pages.pageCount, 2);
    EXPECT_EQ(pages.pages[0].lastLine, L - 1);
    EXPECT_EQ(PageLines(pages, 1), std::vector<std::string>{""});
}

TEST(Paginator, FinalLineBreakBeforeTheLastLineLeavesAnEmptyLastLine)
{
    const CPageBuffer pages = Paginated({FillerLines(L - 1)}, 100, L);
    ASSERT_EQ(pages.pageCount, 1);
    EXPECT_EQ(pages.pages[0].lastLine, L - 1);
    EXPECT_EQ(pages.Line(0, L - 1), "");
}

TEST(Paginator, ReadingStopsAtTheEndMarker)
{
    const CPageBuffer pages = Paginated({"a", CInstructionLines::endMarker, "never read"}, 100, L);
    EXPECT_EQ(WordsOnPages(pages), std::vector<std::string>{"a"});
}

TEST(Paginator, ASecondRunLeavesNothingOfTheFirst)
{
    const CInstructionLines text;
    FixedWidthMeasure measure(7, 12);
    CPageBuffer reused;
    // 36 / 12 gives pages of 3 lines, so this run leaves many pages behind. The next one asks for
    // 600 / 12 = 50 lines, capped to 44, and for much longer lines.
    Paginate(text, measure, 300, 36, printerLinesPerPageCap, reused);
    ASSERT_GT(reused.pageCount, 10);
    Paginate(text, measure, 3000, 600, printerLinesPerPageCap, reused);
    CPageBuffer fresh;
    Paginate(text, measure, 3000, 600, printerLinesPerPageCap, fresh);

    ASSERT_EQ(reused.pageCount, fresh.pageCount);
    ASSERT_EQ(reused.pages.size(), fresh.pages.size());
    for (std::size_t p = 0; p < fresh.pages.size(); ++p) {
        EXPECT_EQ(reused.pages[p].lastLine, fresh.pages[p].lastLine) << "page " << p;
        // Compares the stored lines as well, as text left beyond lastLine would not show in
        // lastLine itself.
        EXPECT_EQ(reused.pages[p].lines, fresh.pages[p].lines) << "page " << p;
    }
}

struct LimitCase {
    const char* name;
    int usableWidth;
    int usableHeight;
    int lineHeight;
    int cap;
    int linesPerPage;
};

void PrintTo(const LimitCase& c, std::ostream* os)
{
    *os << c.usableWidth << " x " << c.usableHeight << ", lines " << c.lineHeight << " high, at most " << c.cap
        << " a page";
}

class PageLimits : public ::testing::TestWithParam<LimitCase> {};

// Whatever the area, every word of the built-in text is on a page, in order,
// and no page claims a line beyond its own.
TEST_P(PageLimits, LoseNoWordAndKeepEveryPageWithinItsLines)
{
    const auto& c = GetParam();
    const CInstructionLines text;
    FixedWidthMeasure measure(8, c.lineHeight);
    CPageBuffer pages;
    Paginate(text, measure, c.usableWidth, c.usableHeight, c.cap, pages);

    EXPECT_EQ(pages.linesPerPage, c.linesPerPage);
    ASSERT_EQ(pages.pages.size(), static_cast<std::size_t>(pages.pageCount));
    for (const auto& page : pages.pages) {
        EXPECT_GE(page.lastLine, 0);
        EXPECT_LT(page.lastLine, pages.linesPerPage);
    }
    EXPECT_EQ(WordsOnPages(pages), ReadableWords(text));
}

// The expected lines are the height divided by the line height, rounded down, then held between 3
// and the cap. 4000 / 25 = 160 is cut to 36 and 9000 / 50 = 180 to 44. A line height of 0 counts
// as 1, so 658 lines are cut to 36, while 0 / 1 = 0 and 20 / 25 = 0 are both raised to 3.
INSTANTIATE_TEST_SUITE_P(
    Areas, PageLimits,
    ::testing::Values(LimitCase{"OrdinaryScreen", 941, 658, 25, screenLinesPerPageCap, 26},
                      LimitCase{"TallScreenIsCapped", 941, 4000, 25, screenLinesPerPageCap, 36},
                      LimitCase{"TallPaperIsCapped", 4000, 9000, 50, printerLinesPerPageCap, 44},
                      LimitCase{"LinesLongerThanAnyFixedSlot", 100000, 600, 25, screenLinesPerPageCap, 24},
                      LimitCase{"NarrowAreaManyPages", 120, 658, 25, screenLinesPerPageCap, 26},
                      LimitCase{"ZeroLineHeightCountsAsOnePixel", 941, 658, 0, screenLinesPerPageCap, 36},
                      LimitCase{"ZeroHeightAreaStillHoldsThreeLines", 941, 0, 0, screenLinesPerPageCap, 3},
                      LimitCase{"LineTallerThanTheAreaStillThreeLines", 941, 20, 25, screenLinesPerPageCap, 3},
                      LimitCase{"ZeroWidthSetsEveryWordAlone", 0, 658, 25, printerLinesPerPageCap, 26}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Paginator, KeepsLinesAndPagesBeyondAnyFixedBuffer)
{
    const CInstructionLines text;
    FixedWidthMeasure measure(1, 10);
    CPageBuffer wide;
    Paginate(text, measure, 100000, 360, screenLinesPerPageCap, wide);
    std::size_t longest = 0;
    for (const auto& page : wide.pages)
        for (const auto& line : page.lines)
            longest = std::max(longest, line.size());
    EXPECT_GT(longest, 279u);

    CPageBuffer narrow;
    // Lines below 20 characters and 40 / 10 = 4 lines a page give the opposite of the wide run:
    // many short pages.
    Paginate(text, measure, 20, 40, screenLinesPerPageCap, narrow);
    EXPECT_GT(narrow.pageCount, 10);
    EXPECT_EQ(WordsOnPages(narrow), ReadableWords(text));
}

} // namespace
