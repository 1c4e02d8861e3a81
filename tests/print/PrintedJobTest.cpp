// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PdfReader.h"

#include "print/PrintInstructions.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

const std::string windowTitle =
    "Verbolandia, Spanish words for English speakers -- 12/18/26 9:05:03 -- Version D615";

// The words a reader should find in the printed text, straight from the
// source lines: markup removed, the "[" of a heading dropped.
std::vector<std::string> SourceWords(const CInstructionLines& text)
{
    std::vector<std::string> words;
    for (const std::string& line : text.Slots()) {
        if (line == CInstructionLines::endMarker)
            break;
        for (std::string word : SplitWords(line)) {
            if (word == ",," || word == ".." || word == "...")
                continue;
            const auto firstOther = word.find_first_not_of(':');
            if (firstOther == std::string::npos)
                continue;
            word = word.substr(firstOther);
            if (word.front() == '[')
                word = word.substr(1);
            if (!word.empty())
                words.push_back(word);
        }
    }
    return words;
}

// The words of page p as the paginator set them, headings without their "[".
std::vector<std::string> PaginatedWords(const CPageBuffer& pages, int p)
{
    std::vector<std::string> words;
    for (int i = 0; i <= pages.pages[static_cast<std::size_t>(p)].lastLine; ++i) {
        std::string line = pages.Line(p, i);
        if (!line.empty() && line.front() == '[')
            line = line.substr(1);
        for (const std::string& w : SplitWords(line))
            words.push_back(w);
    }
    return words;
}

std::vector<std::string> HeaderWords(int pageIndex)
{
    std::vector<std::string> words = SplitWords(windowTitle);
    if (pageIndex > 0)
        words.push_back(std::to_string(pageIndex + 1));
    return words;
}

// The first word with this text whose top lies between minY and maxY.
const PdfWord* FindWord(const std::vector<PdfWord>& words, const std::string& text, double minY, double maxY = 1e9)
{
    for (const PdfWord& w : words)
        if (w.text == text && w.yMin >= minY && w.yMin <= maxY)
            return &w;
    return nullptr;
}

class PrintedJob : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Points a fresh printer at a PDF file on A4 at the resolution of a
    // laser printer.
    void SetUpPrinter(QPrinter& printer, const std::string& name) const
    {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir_.filePath(QString::fromStdString(name)));
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setFullPage(false);
    }

    std::string PathOf(const QPrinter& printer) const { return printer.outputFileName().toStdString(); }

    // One job as the view runs it; returns what was read back from the file.
    PdfContents PrintJob(const std::string& name, const CInstructionLines& text, CPrintJobState& state,
                         Rect* rectDraw = nullptr)
    {
        QPrinter printer(QPrinter::HighResolution);
        SetUpPrinter(printer, name);
        int calls = 0;
        const bool ran = RunPrintJob(printer, [&](CDrawingSurface& surface, const Rect& rect) {
            ++calls;
            if (rectDraw)
                *rectDraw = rect;
            PrintInstructions(surface, rect, text, windowTitle, state);
        });
        EXPECT_TRUE(ran);
        EXPECT_EQ(calls, 1);
        PdfContents contents = ReadPdf(PathOf(printer));
        EXPECT_TRUE(contents.ok) << contents.error;
        return contents;
    }

    // The lines a sheet holds depend on the printer's font metrics, so a
    // first job measures them.
    int LinesPerSheet(CPrintJobState& state)
    {
        PrintJob("measure.pdf", CInstructionLines(), state);
        return state.printPages.linesPerPage;
    }

    // A text of n lines "Row1" to "Rown", one to a line.
    static CInstructionLines Rows(int n)
    {
        std::vector<std::string> lines;
        for (int i = 0; i < n; ++i)
            lines.push_back("Row" + std::to_string(i + 1) + " ,, ");
        return CInstructionLines(lines);
    }

    QTemporaryDir dir_;
};

} // namespace

TEST_F(PrintedJob, PrintsEveryPageWithTheHeaderAndFromPageTwoOnTheNumber)
{
    const CInstructionLines text;
    CPrintJobState state;
    const PdfContents pdf = PrintJob("instructions.pdf", text, state);
    ASSERT_TRUE(pdf.ok);

    ASSERT_GT(state.printPages.pageCount, 1) << "the instructions fill more than one sheet";
    EXPECT_EQ(pdf.pageCount, state.printPages.pageCount);
    ASSERT_EQ(static_cast<int>(pdf.pageWords.size()), pdf.pageCount);

    for (int p = 0; p < pdf.pageCount; ++p) {
        SCOPED_TRACE(testing::Message() << "page " << p + 1);
        std::vector<std::string> expected = HeaderWords(p);
        const std::vector<std::string> body = PaginatedWords(state.printPages, p);
        expected.insert(expected.end(), body.begin(), body.end());
        EXPECT_EQ(pdf.pageWords[static_cast<std::size_t>(p)], expected);
    }
}

TEST_F(PrintedJob, PrintsEveryWordOfTheInstructionsInOrderAndHeadingsWithoutTheirMark)
{
    const CInstructionLines text;
    CPrintJobState state;
    const PdfContents pdf = PrintJob("instructions.pdf", text, state);
    ASSERT_TRUE(pdf.ok);

    std::vector<std::string> printed;
    for (std::size_t p = 0; p < pdf.pageWords.size(); ++p) {
        const std::vector<std::string>& words = pdf.pageWords[p];
        const std::size_t header = HeaderWords(static_cast<int>(p)).size();
        ASSERT_GE(words.size(), header);
        EXPECT_TRUE(std::equal(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(header),
                               HeaderWords(static_cast<int>(p)).begin()))
            << "page " << p + 1 << " starts with its header";
        printed.insert(printed.end(), words.begin() + static_cast<std::ptrdiff_t>(header), words.end());
    }
    EXPECT_EQ(printed, SourceWords(text));
    for (const std::string& w : printed)
        EXPECT_NE(w.front(), '[') << w;

    const char* const headings[] = {"Introduction to VERBOLANDIA",
                                    "Definitions",
                                    "Description and Events",
                                    "Play Screen",
                                    "How to Play",
                                    "Fonts",
                                    "Sounds",
                                    "Minimum System Requirements"};
    for (const char* heading : headings) {
        const std::vector<std::string> words = SplitWords(heading);
        EXPECT_NE(std::search(printed.begin(), printed.end(), words.begin(), words.end()), printed.end())
            << heading;
    }
}

TEST_F(PrintedJob, TwoJobsInARowPrintTheSamePages)
{
    const CInstructionLines text;
    CPrintJobState state;
    const PdfContents first = PrintJob("first.pdf", text, state);
    const CPageBuffer firstPages = state.printPages;
    const PdfContents second = PrintJob("second.pdf", text, state);
    ASSERT_TRUE(first.ok && second.ok);

    EXPECT_EQ(second.pageCount, first.pageCount);
    EXPECT_EQ(second.pageWords, first.pageWords);
    ASSERT_EQ(state.printPages.pageCount, firstPages.pageCount);
    for (int p = 0; p < firstPages.pageCount; ++p) {
        const auto& a = firstPages.pages[static_cast<std::size_t>(p)];
        const auto& b = state.printPages.pages[static_cast<std::size_t>(p)];
        EXPECT_EQ(b.lastLine, a.lastLine) << "page " << p + 1;
        for (int i = 0; i <= a.lastLine; ++i)
            EXPECT_EQ(state.printPages.Line(p, i), firstPages.Line(p, i)) << "page " << p + 1 << " line " << i;
    }
}

TEST_F(PrintedJob, ATextEndingOnAFullPagePrintsOneMorePageWithOnlyItsHeader)
{
    // The lines a sheet holds depend on the printer's font metrics, so a first
    // job measures them.
    CPrintJobState state;
    PrintJob("measure.pdf", CInstructionLines(), state);
    const int L = state.printPages.linesPerPage;
    ASSERT_GT(L, 3);

    std::vector<std::string> lines;
    for (int i = 0; i < L; ++i)
        lines.push_back("Line" + std::to_string(i + 1) + " ,, ");
    const PdfContents pdf = PrintJob("full-page.pdf", CInstructionLines(lines), state);
    ASSERT_TRUE(pdf.ok);

    EXPECT_EQ(state.printPages.pageCount, 2);
    ASSERT_EQ(pdf.pageCount, 2);
    ASSERT_EQ(pdf.pageWords.size(), 2u);
    std::vector<std::string> firstPage = HeaderWords(0);
    for (int i = 0; i < L; ++i)
        firstPage.push_back("Line" + std::to_string(i + 1));
    EXPECT_EQ(pdf.pageWords[0], firstPage);
    EXPECT_EQ(pdf.pageWords[1], HeaderWords(1));
}

TEST_F(PrintedJob, ALongTextPrintsPastTheTenthPageWithTwoDigitNumbers)
{
    CPrintJobState state;
    const int L = LinesPerSheet(state);

    // Twelve full pages and three lines: thirteen pages.
    const PdfContents pdf = PrintJob("long.pdf", Rows(12 * L + 3), state);
    ASSERT_TRUE(pdf.ok);

    EXPECT_EQ(state.printPages.pageCount, 13);
    ASSERT_EQ(pdf.pageCount, 13);
    ASSERT_EQ(pdf.pageWords.size(), 13u);
    for (int p = 0; p < 13; ++p) {
        const std::vector<std::string>& words = pdf.pageWords[static_cast<std::size_t>(p)];
        const std::vector<std::string> header = HeaderWords(p);
        ASSERT_GE(words.size(), header.size()) << "page " << p + 1;
        EXPECT_TRUE(std::equal(header.begin(), header.end(), words.begin())) << "page " << p + 1;
        const std::string firstRow = "Row" + std::to_string(p * L + 1);
        EXPECT_EQ(words.size() > header.size() ? words[header.size()] : "", firstRow) << "page " << p + 1;
    }
}

TEST_F(PrintedJob, PlacesTheHeaderTheNumberAndTheLinesByThePageLayout)
{
    const CInstructionLines text;
    CPrintJobState state;
    Rect rectDraw;
    const PdfContents pdf = PrintJob("instructions.pdf", text, state, &rectDraw);
    ASSERT_TRUE(pdf.ok);
    ASSERT_GE(pdf.pageBoxes.size(), 2u);

    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, "unused.pdf");
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    EXPECT_EQ(rectDraw, (Rect{0, 0, static_cast<int>(printable.width()), static_cast<int>(printable.height())}));

    // Device pixels of the printable area to points on the sheet.
    const double scale = 72.0 / printer.resolution();
    const QRectF area = printer.pageRect(QPrinter::Point);
    auto X = [&](int px) { return area.left() + px * scale; };
    auto Y = [&](int px) { return area.top() + px * scale; };

    const CPrintLayout& layout = state.layout;
    const int lh = state.printPages.lineHeight;
    const int f = layout.fontHeight;
    // Glyphs stand a little inside their advance; a point is a third of a
    // millimetre.
    const double slack = 1.5;

    const std::vector<PdfWord>& first = pdf.pageBoxes[0];
    const std::vector<PdfWord>& second = pdf.pageBoxes[1];

    // The title starts at the left of the header box, centred in its height.
    const double boxTop = Y(lh), boxBottom = Y(lh + f);
    ASSERT_GT(boxBottom, boxTop);
    const std::string titleStart = SplitWords(windowTitle).front();
    const PdfWord* title = FindWord(first, titleStart, 0);
    ASSERT_NE(title, nullptr);
    EXPECT_NEAR(title->xMin, X(layout.leftMargin - lh), slack);
    EXPECT_NEAR((title->yMin + title->yMax) / 2, (boxTop + boxBottom) / 2, slack);

    // The number of the second page stands right-aligned against the box's
    // right edge, on the title's line.
    const PdfWord* number = FindWord(second, "2", 0, boxBottom);
    ASSERT_NE(number, nullptr);
    EXPECT_NEAR(number->xMax, X(layout.rightEdge + lh), slack);
    EXPECT_NEAR((number->yMin + number->yMax) / 2, (boxTop + boxBottom) / 2, slack);

    // Page 1: the heading on line 0 at the top margin, then body lines
    // lineHeight apart, all at the left margin.
    const PdfWord* heading = FindWord(first, "Introduction", boxBottom);
    ASSERT_NE(heading, nullptr);
    EXPECT_NEAR(heading->xMin, X(layout.leftMargin), slack);
    EXPECT_NEAR(heading->yMin, Y(layout.topMargin), 3 * slack);
    const PdfWord* body = FindWord(first, "The", heading->yMax);
    ASSERT_NE(body, nullptr);
    EXPECT_NEAR(body->xMin, X(layout.leftMargin), slack);
    EXPECT_NEAR(body->yMin - heading->yMin, 2 * lh * scale, 3 * slack) << "the heading's empty line between";
    EXPECT_NEAR((heading->yMax - heading->yMin) / (body->yMax - body->yMin), 1.5, 0.1)
        << "the heading font is half as tall again as the body";

    // The first word of the line after it: the leftmost of the next row down.
    const PdfWord* next = nullptr;
    for (const PdfWord& w : first) {
        if (w.yMin <= body->yMin + 1)
            continue;
        if (!next || w.yMin < next->yMin - 1 || (std::abs(w.yMin - next->yMin) <= 1 && w.xMin < next->xMin))
            next = &w;
    }
    ASSERT_NE(next, nullptr);
    EXPECT_NEAR(next->xMin, X(layout.leftMargin), slack);
    EXPECT_NEAR(next->yMin - body->yMin, lh * scale, 0.25);
}

// The page number is printed with "%2i" and right-aligned in the header box:
// " 2" to " 9", then "10" on. Right alignment puts the digit at the same
// place either way, so the padding shows only as the leading space of the
// text run, which pdftohtml keeps and pdftotext drops: the run ends at the
// box's right edge and starts one space before the digit's own box.
TEST_F(PrintedJob, PageNumbersArePaddedToTwoCharactersAndEndAtTheHeaderBoxsRightEdge)
{
    CPrintJobState state;
    const PdfContents pdf = PrintJob("numbers.pdf", Rows(10 * LinesPerSheet(state) + 1), state);
    ASSERT_TRUE(pdf.ok);
    ASSERT_EQ(pdf.pageCount, 11);
    ASSERT_EQ(pdf.pageRuns.size(), 11u);

    QPrinter printer(QPrinter::HighResolution);
    SetUpPrinter(printer, "unused.pdf");
    const double scale = 72.0 / printer.resolution();
    const QRectF area = printer.pageRect(QPrinter::Point);
    const int lh = state.printPages.lineHeight;
    const double boxRight = area.left() + (state.layout.rightEdge + lh) * scale;
    const double boxTop = area.top() + lh * scale, boxBottom = area.top() + (lh + state.layout.fontHeight) * scale;
    // Half a space of the header font, in points: the font is 4/5 of the
    // body's height, a space about a quarter of that.
    const double space = state.layout.fontHeight * 4 / 5 * scale / 4;
    ASSERT_GT(space, 1.0);

    for (int p = 0; p < 11; ++p) {
        SCOPED_TRACE(testing::Message() << "page " << p + 1);
        const std::string number = std::to_string(p + 1);
        const std::string padded = p + 1 < 10 ? " " + number : number;
        const PdfTextRun* run = nullptr;
        for (const PdfTextRun& r : pdf.pageRuns[static_cast<std::size_t>(p)]) {
            const double middle = r.top + r.height / 2;
            if (middle > boxTop && middle < boxBottom &&
                QString::fromStdString(r.text).trimmed() == number.c_str())
                run = &r;
        }
        if (p == 0) {
            EXPECT_EQ(run, nullptr) << "the first page has no number";
            continue;
        }
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->text, padded);
        EXPECT_NEAR(run->left + run->width, boxRight, 0.75);
        const PdfWord* digits = FindWord(pdf.pageBoxes[static_cast<std::size_t>(p)], number, 0, boxBottom);
        ASSERT_NE(digits, nullptr);
        EXPECT_NEAR(digits->xMax, boxRight, 0.75);
        if (p + 1 < 10)
            EXPECT_GT(digits->xMin - run->left, space) << "the run starts a space before the digit";
        else
            EXPECT_NEAR(digits->xMin, run->left, 0.5);
    }
}
