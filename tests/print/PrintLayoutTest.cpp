// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "print/PrintInstructions.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace verbolandia;

namespace {

// Pairs one printable area with the figures expected from it. The rows are filled by position, so
// a reordered field here or in CPrintLayout would shift the numbers without a compile error where
// the types still match.
struct LayoutCase {
    Rect rectDraw;
    // The right edge is the left margin plus the usable width: 248 + 4462 = 4710 in the second
    // row.
    CPrintLayout layout;
    // Three halves of the body font height, remainder dropped: 131 * 3 / 2 = 196.
    int headingFontHeight;
    // Four fifths of the body font height, remainder dropped: 132 * 4 / 5 = 105.
    int headerFontHeight;
};

// Printable areas of common printers, with every figure of the page.
const LayoutCase layoutCases[] = {
    {{0, 0, 4800, 6600}, {4800, 4320, 240, 4560, 6600, 5940, 132, 495}, 198, 105},
    {{0, 0, 4958, 7016}, {4958, 4462, 248, 4710, 7016, 6314, 140, 526}, 210, 112},
    // Only the size of the printable area counts, not where it starts.
    {{150, 75, 4950, 6675}, {4800, 4320, 240, 4560, 6600, 5940, 132, 495}, 198, 105},
    // Every quotient drops its remainder on its own: 9 * 4799 / 10 = 4319,
    // (4799 - 4319) / 2 = 240; 9 * 6599 / 10 = 5939, 5939 / 45 = 131,
    // (6599 - 5939) * 3 / 4 = 495.
    {{0, 0, 4799, 6599}, {4799, 4319, 240, 4559, 6599, 5939, 131, 495}, 196, 104},
};

// EXPECT rather than ASSERT lets one run show all the figures that differ; the caller's
// SCOPED_TRACE tells which case they belong to.
void ExpectSameLayout(const CPrintLayout& actual, const CPrintLayout& expected)
{
    EXPECT_EQ(actual.pageWidth, expected.pageWidth);
    EXPECT_EQ(actual.usableWidth, expected.usableWidth);
    EXPECT_EQ(actual.leftMargin, expected.leftMargin);
    EXPECT_EQ(actual.rightEdge, expected.rightEdge);
    EXPECT_EQ(actual.pageHeight, expected.pageHeight);
    EXPECT_EQ(actual.usableHeight, expected.usableHeight);
    EXPECT_EQ(actual.fontHeight, expected.fontHeight);
    EXPECT_EQ(actual.topMargin, expected.topMargin);
}

} // namespace

TEST(PrintLayout, ComputesTheMarginsAndFontHeightFromThePrintableArea)
{
    for (const LayoutCase& c : layoutCases) {
        // The trace names the size alone, so the first and third rows both read 4800 x 6600.
        SCOPED_TRACE(testing::Message()
                     << c.rectDraw.right - c.rectDraw.left << " x " << c.rectDraw.bottom - c.rectDraw.top);
        ExpectSameLayout(CPrintLayout::FromDrawRect(c.rectDraw), c.layout);
    }
}

// The job's fonts follow the page it is laid out for; a small image stands in
// for the printer, as only the figures and fonts are read here.
TEST(PrintLayout, AJobMakesItsBodyHeadingAndHeaderFontsFromTheFontHeight)
{
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    const CInstructionLines text;
    // One state serves all the cases, so a figure, font or page index left over from the previous
    // job would fail the next one.
    CPrintJobState state;
    for (const LayoutCase& c : layoutCases) {
        SCOPED_TRACE(testing::Message()
                     << c.rectDraw.right - c.rectDraw.left << " x " << c.rectDraw.bottom - c.rectDraw.top);
        CDrawingSurface surface(image);
        PrintInstructions(surface, c.rectDraw, text, "Title", state);

        ExpectSameLayout(state.layout, c.layout);
        // Lines are broken and counted against the page buffer's own usable size, which has to
        // agree with the layout's.
        EXPECT_EQ(state.printPages.usableWidth, c.layout.usableWidth);
        EXPECT_EQ(state.printPages.usableHeight, c.layout.usableHeight);

        const FontRequest& body = state.printBodyFont.Request();
        EXPECT_EQ(body.faceName, "Arial Bold");
        EXPECT_EQ(body.height, c.layout.fontHeight);
        EXPECT_FALSE(body.underline);

        const FontRequest& heading = state.printHeadingFont.Request();
        EXPECT_EQ(heading.faceName, "Arial Bold");
        EXPECT_EQ(heading.height, c.headingFontHeight);
        EXPECT_TRUE(heading.underline);

        const FontRequest& header = state.printHeaderFont.Request();
        EXPECT_EQ(header.faceName, "Arial");
        EXPECT_EQ(header.height, c.headerFontHeight);
        EXPECT_FALSE(header.underline);

        // The index counts from zero, so a finished job leaves it one past the last page.
        EXPECT_EQ(state.printPageIndex, state.printPages.pageCount) << "every page was printed";
    }
}

TEST(PrintLayout, AJobHandsTheSurfaceBackWithTheFontItWasGiven)
{
    // The pixels stay unset because this test reads back just the selected font.
    QImage image(200, 200, QImage::Format_RGB32);
    CDrawingSurface surface(image);
    CFontObject callersFont;
    callersFont.Create(FontRequest{"Arial", 12});
    surface.SelectFont(&callersFont);

    CPrintJobState state;
    PrintInstructions(surface, Rect{0, 0, 4800, 6600}, CInstructionLines(), "Title", state);
    // Pointers are compared, so an equal font in another object would not pass.
    EXPECT_EQ(surface.SelectedFont(), &callersFont);

    // The job above left its pages and fonts in the state, so a single page can be drawn again
    // from it. Index 1 is the second page, the first whose header carries a number.
    state.printPageIndex = 1;
    PrintInstructionsPage(surface, "Title", state);
    EXPECT_EQ(surface.SelectedFont(), &callersFont);
}
