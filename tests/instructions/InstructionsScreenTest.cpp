// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelProbe.h"

#include "instructions/InstructionsScreen.h"
#include "platform/DrawingSurface.h"

#include <gtest/gtest.h>

#include <QImage>

#include <ostream>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

// Draws instruction pages into a 1000 x 700 image and judges the result by its pixels. The fixture
// builds the fonts, colours and positions, Pages() makes a page buffer by hand, and Draw() paints
// one page of it into the shared image. The tests then compare strips of that image with reference
// images drawn by plain text calls, or look for the bounds of ink, red or background. The
// paginator takes no part, so a failure here points to the drawing.
constexpr int W = 1000;
constexpr int H = 700;

// The screen's resources for a 1000 x 700 client, as the layout makes them.
struct ScreenFixture : ::testing::Test {
    // The same colour as the background of the reference images. If one changes, the other must
    // too, or the comparisons fail.
    CBrush paleGreen{RGB(214, 240, 214)};
    CFontObject bodyFont;
    CFontObject headingFont;
    CFontObject pageNumberFont;
    InstructionsScreenResources resources;
    QImage image{W, H, QImage::Format_RGB32};
    int lineHeight = 0;

    // The fonts are made first, because the resources hold pointers to them, and they stay members
    // so that the pointers remain good for the whole test.
    void SetUp() override
    {
        bodyFont.Create(FontRequest{"Arial Bold", H / 27});
        headingFont.Create(FontRequest{"Arial Bold", (2 * H) / 39, FW_DONTCARE, true});
        pageNumberFont.Create(FontRequest{"Arial Bold", H / 46});
        // In numbers: left margin 29, top margin 20, and a page number box from x 988 to 997 and y
        // 0 to 14.
        resources = {Rect{0, 0, W, H}, W / 34,        H / 34,          &paleGreen,
                     &bodyFont,        &headingFont,  &pageNumberFont, Rect{(W - 3) - H / 75, 0, W - 3, H / 50},
                     RGB(0, 0, 0),     RGB(200, 0, 0)};
        {
            // The surface lives in this block alone, so it has let go of the image before the fill
            // below.
            CDrawingSurface surface(image);
            surface.SelectFont(&bodyFont);
            lineHeight = surface.GetTextExtent("MW").cy;
        }
        // With a height of zero the strips compared by the tests would be empty and would match
        // whatever was drawn.
        ASSERT_GT(lineHeight, 0);
        // Blue is none of the screen's colours, so a spot the drawing fails to cover shows up.
        image.fill(Qt::blue);
    }

    // pageCount pages; page p holds the given lines.
    CPageBuffer Pages(const std::vector<std::vector<std::string>>& content) const
    {
        CPageBuffer pages;
        for (const auto& lines : content)
            pages.pages.push_back({lines, static_cast<std::int32_t>(lines.size()) - 1});
        pages.pageCount = static_cast<std::int32_t>(content.size());
        pages.lineHeight = lineHeight;
        return pages;
    }

    void Draw(const CPageBuffer& pages, int currentPage)
    {
        CDrawingSurface surface(image);
        DrawInstructionsPage(surface, resources, pages, currentPage);
    }

    // What TextOut alone draws at (x, y) in a font on the pale green background.
    QImage Reference(int x, int y, const CFontObject& font, const std::string& text) const
    {
        // The same size and format as the fixture's image, so that equal pixels make equal copies.
        QImage ref(W, H, QImage::Format_RGB32);
        ref.fill(QColor(214, 240, 214));
        CDrawingSurface surface(ref);
        // Keeps the background between the letters green, as on the screen.
        surface.SetBkModeTransparent();
        surface.SelectFont(&font);
        surface.TextOut(x, y, text);
        return ref;
    }

    // The full-width strip of one text row, counted from 0. Row 0 starts at y 20.
    QRect Band(int line) const { return QRect(0, H / 34 + line * lineHeight, W, lineHeight); }
};

TEST_F(ScreenFixture, FillsTheWholeClientWithPaleGreenFirst)
{
    Draw(Pages({{""}}), 1);
    const Rect& b = resources.pageNumberBox;
    const QRect box(b.left, b.top, b.right - b.left, b.bottom - b.top);
    // The smallest rectangle round everything that isn't background, so a single stray pixel
    // elsewhere pushes it out of the box.
    const QRect notGreen = Bounds(image, image.rect(), [](QRgb c) { return !IsPaleGreen(c); });
    EXPECT_FALSE(notGreen.isNull());
    EXPECT_TRUE(box.contains(notGreen)) << "only the page number may differ from the background";
}

TEST_F(ScreenFixture, DrawsBodyLinesInBlackAtTheirRowsFromTheLeftMargin)
{
    // The two empty lines in the middle show that an empty line still takes up its row.
    const CPageBuffer pages = Pages({{"Mouse and Keyboard ", "", "", "Sound "}});
    Draw(pages, 1);
    for (int line : {0, 3}) {
        const QImage ref = Reference(W / 34, H / 34 + line * lineHeight, bodyFont, pages.Line(0, line));
        const QRect band = Band(line);
        EXPECT_EQ(image.copy(band), ref.copy(band)) << "line " << line;
        const QRect ink = Bounds(image, band, IsInk);
        ASSERT_FALSE(ink.isNull()) << "line " << line;
        EXPECT_GE(ink.left(), W / 34);
        // Allows for the blank space at the left of a letter: with the margin at 29, the ink may
        // start from 29 to 33.
        EXPECT_LE(ink.left(), W / 34 + 4);
    }
    for (int line : {1, 2})
        EXPECT_TRUE(Bounds(image, Band(line), IsInk).isNull()) << "line " << line;
    EXPECT_TRUE(Bounds(image, QRect(0, H / 34 + 4 * lineHeight, W, H), IsInk).isNull());
}

TEST_F(ScreenFixture, DrawsAHeadingWithoutItsBracketInTheHeadingFont)
{
    Draw(Pages({{"[Definitions ", "", "Text "}}), 1);
    // Two rows high, because the heading font is 35 high against 25 for the body and can reach
    // into the empty row below.
    const QRect area(0, H / 34, W, 2 * lineHeight);
    const QImage without = Reference(W / 34, H / 34, headingFont, "Definitions ");
    const QImage with = Reference(W / 34, H / 34, headingFont, "[Definitions ");
    EXPECT_EQ(image.copy(area), without.copy(area));
    // Shows that the comparison above can tell the two apart.
    EXPECT_NE(image.copy(area), with.copy(area));
    // The line after a heading goes back to the body font.
    const QImage body = Reference(W / 34, H / 34 + 2 * lineHeight, bodyFont, "Text ");
    EXPECT_EQ(image.copy(Band(2)), body.copy(Band(2)));
}

struct NumberCase {
    int pageCount;
    // Counted from 1, while the page index given to Line() counts from 0.
    int currentPage;
};

// Found by googletest through the type's namespace, so it has to stay beside NumberCase.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << "page " << c.currentPage << " of " << c.pageCount; }

// ScreenFixture is already a test class, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second test base.
class PageNumber : public ScreenFixture, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(PageNumber, IsRedRightAlignedAndClippedToItsBox)
{
    const auto c = GetParam();
    Draw(Pages(std::vector<std::vector<std::string>>(static_cast<std::size_t>(c.pageCount), {"Text "})),
         c.currentPage);
    const Rect& b = resources.pageNumberBox;
    const QRect box(b.left, b.top, b.right - b.left, b.bottom - b.top);
    const QRect red = Bounds(image, box, IsRed);
    ASSERT_FALSE(red.isNull());
    // QRect::right() is the last column inside, here 996, so the digits must reach at least 994.
    EXPECT_GE(red.right(), box.right() - 2);
    // Searching the whole image must give the same bounds as searching the box, which leaves no
    // red outside.
    EXPECT_TRUE(Bounds(image, image.rect(), IsRed) == red) << "red outside the box";
}

// Page 12 puts two digits into a box 9 pixels wide, the case that puts the clipping to the test.
INSTANTIATE_TEST_SUITE_P(Pages, PageNumber,
                         ::testing::Values(NumberCase{1, 1}, NumberCase{3, 3}, NumberCase{12, 12}));

TEST_F(ScreenFixture, PageOneShowsTheBareDigitOne)
{
    Draw(Pages({{"Text "}}), 1);
    QImage ref(W, H, QImage::Format_RGB32);
    ref.fill(QColor(214, 240, 214));
    {
        CDrawingSurface surface(ref);
        surface.SetBkModeTransparent();
        surface.SetTextColor(RGB(200, 0, 0));
        surface.SelectFont(&pageNumberFont);
        surface.DrawText("1", resources.pageNumberBox, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }
    // The right half of the top 14 rows. The body text starts at y 20 and stays out of the
    // comparison.
    const QRect top(W / 2, 0, W / 2, H / 50);
    EXPECT_EQ(image.copy(top), ref.copy(top));
}

TEST_F(ScreenFixture, EmptyPageShowsOnlyTheBackgroundAndItsNumber)
{
    Draw(Pages({{"Text "}, {""}}), 2);
    EXPECT_TRUE(Bounds(image, image.rect(), IsInk).isNull());
    EXPECT_FALSE(Bounds(image, image.rect(), IsRed).isNull());
}

TEST_F(ScreenFixture, LeavesTheTextColourBlack)
{
    // Draw() isn't used here: it makes a surface of its own, and the text colour under test would
    // be gone with it.
    CDrawingSurface surface(image);
    DrawInstructionsPage(surface, resources, Pages({{""}}), 1);
    surface.SelectFont(&bodyFont);
    surface.TextOut(W / 2, H / 2, "MW");
    const QRect area(W / 2, H / 2, W / 4, lineHeight);
    EXPECT_FALSE(Bounds(image, area, IsInk).isNull());
    EXPECT_TRUE(Bounds(image, area, IsRed).isNull());
}

} // namespace
