// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <ostream>
#include <string>

using namespace verbolandia;

namespace {

// Checks where text lands, how it wraps and clips, and which colours and characters it shows, by
// comparing the ink in an image with positions worked out from the font's own metrics. The
// TextPlacement fixture supplies image, font and metrics; its Draw opens a surface, draws and
// returns the ink bounds, and the parameterised suites build on it. The remaining tests use images
// of their own for background, colour and the Windows-1252 Ñ, the last against a reference drawn
// by QPainter.
constexpr QRgb white = 0xFFFFFFFF;
constexpr int fontHeight = 40;

// Text is drawn in black on white in Arial 40; "H" sits on the baseline and
// has no descender, so its ink pins where the text cell was placed.
class TextPlacement : public ::testing::Test {
protected:
    // The metrics come from the same QFont the surface draws with, so expected positions follow
    // whichever font the system supplies for Arial.
    void SetUp() override
    {
        font_ = MakeFont("Arial", fontHeight);
        const QFontMetrics metrics(font_.Font());
        ascent_ = metrics.ascent();
        cellHeight_ = metrics.height();
    }

    // Draws over whatever image_ already holds, so a test that draws twice has to clear it in
    // between. It also sets textWidth_, which is 0 until the first call.
    std::optional<QRect> Draw(const std::string& text, const Rect& box, unsigned flags)
    {
        CDrawingSurface surface(image_);
        surface.SelectFont(&font_);
        surface.SetBkModeTransparent();
        surface.DrawText(text, box, flags);
        textWidth_ = surface.GetTextExtent(text).cx;
        return InkBounds(image_, white);
    }

    QImage image_ = WhiteImage(400, 200);
    CFontObject font_;
    int ascent_ = 0;
    int cellHeight_ = 0;
    int textWidth_ = 0;
};

struct LineCase {
    const char* name;
    unsigned flags;
    Rect box;
};

// The switch to hexadecimal sticks to the stream, so it is set back to decimal before the box is
// printed.
void PrintTo(const LineCase& c, std::ostream* os)
{
    *os << "flags 0x" << std::hex << c.flags << std::dec << " in ";
    PrintTo(c.box, os);
}

// TextPlacement is a plain fixture, so the parameter comes in through WithParamInterface and not
// TestWithParam.
class SingleLine : public TextPlacement, public ::testing::WithParamInterface<LineCase> {};

TEST_P(SingleLine, PlacesTheTextCellWhereTheFlagsSay)
{
    const LineCase& c = GetParam();
    const auto ink = Draw("HHH", c.box, c.flags);
    ASSERT_TRUE(ink.has_value());

    // With neither flag the cell starts at the box's left edge. In a box from 50 to 350, a text
    // 100 wide would start at 150 when centred and at 250 when right-aligned.
    int cellLeft = c.box.left;
    if (c.flags & DT_CENTER)
        cellLeft = (c.box.left + c.box.right - textWidth_) / 2;
    else if (c.flags & DT_RIGHT)
        cellLeft = c.box.right - textWidth_;
    // The two halves are rounded separately, which matters for odd heights: a cell of 45 in a box
    // from 40 to 160 starts at 40 + 60 - 22 = 78, while halving the difference would give 77.
    const int cellTop = c.box.top + (c.box.bottom - c.box.top) / 2 - cellHeight_ / 2;

    // The side bearings of "H" keep its ink a few pixels inside the cell.
    EXPECT_GE(ink->left(), cellLeft);
    EXPECT_LE(ink->left(), cellLeft + 5);
    EXPECT_LE(ink->right(), cellLeft + textWidth_ - 1);
    // QRect::right() is the last inked column, so the cell ends at cellLeft + textWidth_ - 1; five
    // pixels less allows for the side bearing.
    EXPECT_GE(ink->right(), cellLeft + textWidth_ - 6);
    // The baseline is ascent_ below the cell's top, and the ink of "H" ends on the row just above
    // it.
    EXPECT_NEAR(ink->bottom(), cellTop + ascent_ - 1, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, SingleLine,
    ::testing::Values(LineCase{"Centred", DT_CENTER | DT_VCENTER | DT_SINGLELINE, {50, 40, 350, 160}},
                      LineCase{"Left", DT_VCENTER | DT_SINGLELINE, {50, 40, 350, 160}},
                      LineCase{"Right", DT_RIGHT | DT_VCENTER | DT_SINGLELINE, {50, 40, 350, 160}},
                      LineCase{"CentredInAnOddBox", DT_CENTER | DT_VCENTER | DT_SINGLELINE, {13, 7, 290, 94}},
                      LineCase{"RightInANarrowBox", DT_RIGHT | DT_VCENTER | DT_SINGLELINE, {200, 100, 340, 150}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The rows of the image that carry ink, as runs [first, last].
std::vector<std::pair<int, int>> InkBands(const QImage& image)
{
    // A row extends the last run only if that run ended on the row before; inked rows 5, 6 and 9
    // give [5, 6] and [9, 9].
    std::vector<std::pair<int, int>> bands;
    for (int y = 0; y < image.height(); ++y) {
        const bool inked = InkBounds(image, white, QRect(0, y, image.width(), 1)).has_value();
        if (inked && (bands.empty() || bands.back().second != y - 1))
            bands.push_back({y, y});
        else if (inked)
            bands.back().second = y;
    }
    return bands;
}

TEST_F(TextPlacement, WrapsWordsIntoLinesFromTheTopLeftCorner)
{
    const int wordWidth = QFontMetrics(font_.Font()).horizontalAdvance("HHH");
    // The box is one word plus 20 pixels wide, too narrow for the second word, which has to wrap.
    const Rect box{30, 20, 30 + wordWidth + 20, 190};
    const auto ink = Draw("HHH HHH", box, DT_WORDBREAK);
    ASSERT_TRUE(ink.has_value());

    const auto bands = InkBands(image_);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_NEAR(bands[0].second, box.top + ascent_ - 1, 1);
    // Lines follow each other at the font's full height, with no extra leading.
    EXPECT_NEAR(bands[1].second, box.top + cellHeight_ + ascent_ - 1, 1);
    EXPECT_GE(ink->left(), box.left);
    EXPECT_LE(ink->left(), box.left + 5);
    EXPECT_LE(ink->right(), box.left + wordWidth - 1);
}

TEST_F(TextPlacement, KeepsWordsThatFitTogetherOnOneLine)
{
    // The box is exactly as wide as two words with their space, so a line that just fills it must
    // still count as fitting. Breaking too early would give three bands instead of two.
    const int width = QFontMetrics(font_.Font()).horizontalAdvance("HH HH");
    Draw("HH HH HH", Rect{30, 20, 30 + width, 190}, DT_WORDBREAK);
    EXPECT_EQ(InkBands(image_).size(), 2u);
}

TEST_F(TextPlacement, BreaksLinesAtNewlinesWhenWrapping)
{
    // "\r\n" has to act as one break: were the two characters counted apart, there would be a
    // fourth line and the last "H" would sit lower.
    Draw("H\r\nH\nH", Rect{30, 10, 390, 190}, DT_WORDBREAK);
    const auto bands = InkBands(image_);
    ASSERT_EQ(bands.size(), 3u);
    EXPECT_NEAR(bands[2].second, 10 + 2 * cellHeight_ + ascent_ - 1, 1);
}

struct ClipCase {
    const char* name;
    const char* text;
    unsigned flags;
    Rect box;
    // A larger box in which the same text is laid out in the same place.
    Rect unclipped;
};

void PrintTo(const ClipCase& c, std::ostream* os)
{
    *os << '"' << c.text << "\" in ";
    PrintTo(c.box, os);
}

class Clipping : public TextPlacement, public ::testing::WithParamInterface<ClipCase> {};

TEST_P(Clipping, ShowsTheTextInsideTheBoxAndNothingOutsideIt)
{
    const ClipCase& c = GetParam();
    Draw(c.text, c.box, c.flags);
    // The copy shares its pixels with image_ until the fill below detaches image_, so it keeps the
    // clipped drawing. The fill is needed because Draw does not clear.
    const QImage clipped = image_;
    image_.fill(Qt::white);
    Draw(c.text, c.unclipped, c.flags);
    const QImage& reference = image_;

    const QRect box(c.box.left, c.box.top, c.box.right - c.box.left, c.box.bottom - c.box.top);
    // Guards the test itself: if the reference had no ink outside the box, an implementation
    // without clipping would pass as well.
    bool referenceCrossesTheBox = false;
    for (int y = 0; y < clipped.height(); ++y)
        for (int x = 0; x < clipped.width(); ++x) {
            if (box.contains(x, y)) {
                ASSERT_EQ(clipped.pixel(x, y), reference.pixel(x, y)) << x << "," << y;
            } else {
                ASSERT_EQ(clipped.pixel(x, y), white) << x << "," << y;
                referenceCrossesTheBox = referenceCrossesTheBox || reference.pixel(x, y) != white;
            }
        }
    EXPECT_TRUE(referenceCrossesTheBox) << "the case does not reach past its box";
    // Blank images would agree inside the box too, so some ink must have survived the clipping.
    EXPECT_TRUE(InkBounds(clipped, white).has_value());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Boxes, Clipping,
    ::testing::Values(ClipCase{"LongLineAtTheRight", "HHHHHHHHHHHH", DT_VCENTER | DT_SINGLELINE, {50, 40, 150, 160},
                               {50, 40, 390, 160}},
                      ClipCase{"CentredLineAtBothSides", "HHHHHHHHHHHH", DT_CENTER | DT_VCENTER | DT_SINGLELINE,
                               {100, 40, 200, 160}, {0, 40, 300, 160}},
                      ClipCase{"RightAlignedLineAtTheLeft", "HHHHHHHHHHHH", DT_RIGHT | DT_VCENTER | DT_SINGLELINE,
                               {250, 40, 350, 160}, {0, 40, 350, 160}},
                      ClipCase{"BoxLowerThanTheLine", "HHH", DT_VCENTER | DT_SINGLELINE, {50, 60, 350, 80},
                               {50, 10, 350, 130}},
                      ClipCase{"WordWiderThanTheBox", "HHHHHHHHHHHH HH", DT_WORDBREAK, {50, 10, 150, 190},
                               {50, 10, 170, 190}},
                      ClipCase{"WrappedLinesBelowTheBox", "HH HH HH HH HH", DT_WORDBREAK, {50, 10, 120, 80},
                               {50, 10, 120, 200}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });
// clang-format on

TEST_F(TextPlacement, TextOutPutsTheTextCellsTopLeftCornerAtThePoint)
{
    {
        CDrawingSurface surface(image_);
        surface.SelectFont(&font_);
        surface.SetBkModeTransparent();
        surface.TextOut(37, 61, "HHH");
    }
    const auto ink = InkBounds(image_, white);
    ASSERT_TRUE(ink.has_value());
    EXPECT_GE(ink->left(), 37);
    EXPECT_LE(ink->left(), 42);
    EXPECT_GE(ink->top(), 61);
    // The point is the cell's top and not the baseline, so the ink ends ascent_ - 1 rows below 61.
    EXPECT_NEAR(ink->bottom(), 61 + ascent_ - 1, 1);
}

TEST(TextBackground, IsPaintedUntilTheModeIsTransparent)
{
    for (const bool transparent : {false, true}) {
        QImage image(200, 100, QImage::Format_RGB32);
        image.fill(Qt::black);
        const CFontObject font = MakeFont("Arial", 30);
        Extent cell;
        {
            CDrawingSurface surface(image);
            surface.SelectFont(&font);
            surface.SetTextColor(RGB(0, 0, 255));
            if (transparent)
                surface.SetBkModeTransparent();
            surface.TextOut(10, 10, "HH");
            cell = surface.GetTextExtent("HH");
            // The first and last pixels of the cell lie clear of the letters' ink, so they show
            // the background: white when opaque, the image's black when transparent.
            EXPECT_EQ(surface.GetPixel(10, 10), transparent ? 0u : RGB(255, 255, 255));
            EXPECT_EQ(surface.GetPixel(10 + cell.cx - 1, 10 + cell.cy - 1), transparent ? 0u : RGB(255, 255, 255));
            // One pixel past the cell on the right, and below it in the next check, nothing may be
            // painted in either mode.
            EXPECT_EQ(surface.GetPixel(10 + cell.cx, 10), 0u);
            EXPECT_EQ(surface.GetPixel(10, 10 + cell.cy), 0u);
        }
    }
}

TEST(TextColour, AppliesToTextDrawnAfterIt)
{
    QImage image = WhiteImage(300, 100);
    const CFontObject font = MakeFont("Arial", 60);
    {
        CDrawingSurface surface(image);
        surface.SelectFont(&font);
        surface.SetBkModeTransparent();
        surface.SetTextColor(RGB(200, 30, 0));
        surface.TextOut(0, 0, "H");
        surface.SetTextColor(RGB(0, 120, 60));
        surface.TextOut(150, 0, "H");
    }
    // The stems of a 60-pixel "H" are several pixels wide, so some pixels
    // are fully covered and show the text colour itself.
    auto showsColour = [&](int fromX, QRgb colour) {
        for (int y = 0; y < 100; ++y)
            for (int x = fromX; x < fromX + 150; ++x)
                if (image.pixel(x, y) == colour)
                    return true;
        return false;
    };
    EXPECT_TRUE(showsColour(0, qRgb(200, 30, 0)));
    EXPECT_TRUE(showsColour(150, qRgb(0, 120, 60)));
    // Changing the colour must not touch the letter already drawn.
    EXPECT_FALSE(showsColour(0, qRgb(0, 120, 60)));
}

// "MAÑANA" is the one word of the game outside ASCII; its Ñ arrives as the
// single byte 0xD1 and must draw as Ñ, not as a replacement mark or "Ã‘".
TEST(Windows1252Text, DrawsTheEnyeOfManana)
{
    const CFontObject font = MakeFont("Arial", 50);
    QImage drawn = WhiteImage(300, 80);
    {
        CDrawingSurface surface(drawn);
        surface.SelectFont(&font);
        surface.SetBkModeTransparent();
        surface.TextOut(5, 10, "MA\321ANA");
        // In this font Ñ advances as far as N, so a byte decoded into two characters would make
        // the text wider.
        EXPECT_EQ(surface.GetTextExtent("MA\321ANA").cx, surface.GetTextExtent("MANANA").cx);
    }
    QImage expected = WhiteImage(300, 80);
    {
        QPainter painter(&expected);
        painter.setFont(font.Font());
        painter.setPen(Qt::black);
        // QPainter places text by its baseline while TextOut takes the top of the cell, so the
        // ascent is added to reach the same position.
        painter.drawText(QPoint(5, 10 + QFontMetrics(font.Font()).ascent()), QString::fromUtf8("MAÑANA"));
    }
    EXPECT_EQ(drawn, expected);

    // The same word without the tilde gives a check that does not depend on the reference: had
    // both drawings lost the tilde, they would still be equal.
    QImage plain = WhiteImage(300, 80);
    {
        CDrawingSurface surface(plain);
        surface.SelectFont(&font);
        surface.SetBkModeTransparent();
        surface.TextOut(5, 10, "MANANA");
    }
    // The tilde stands above the capitals.
    EXPECT_LT(InkBounds(drawn, white)->top(), InkBounds(plain, white)->top());
}

} // namespace
