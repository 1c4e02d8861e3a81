// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Menu and the Play screen as the player sees them, read from the back
// buffer's pixels.

#include "ViewHarness.h"

#include "screens/MenuScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

using namespace verbolandia;

namespace {

// Drives a view in a 1000 x 700 window and judges its painting by colours, at single points or
// counted over a rectangle. Positions come from the layout and the right answers from the session,
// so no coordinates of ovals or word orders are written into the tests. Flat fills are compared
// exactly; text is judged by how many pixels differ from its background or come near its ink.
// Where a step must change or keep something, a count, span or copy of the picture is taken before
// it and compared afterwards.
TEST(MenuScreenPixels, ShowAnIvoryPageWithTheSixCategoryColours)
{
    CViewHarness h(1000, 700);
    ASSERT_EQ(h.Session().mode, ScreenMode::Menu);
    const QColor ivory = Colour(RGB(248, 244, 202));
    EXPECT_EQ(h.Pixel(500, 150), ivory) << "between the columns";
    EXPECT_EQ(h.Pixel(20, 350), ivory);
    EXPECT_EQ(h.Pixel(980, 600), ivory);
    for (int k = 0; k < 6; ++k) {
        const QPoint p = FillPoint(h.Layout().categoryOvals[k]);
        EXPECT_EQ(h.Pixel(p.x(), p.y()), Colour(categoryOvalColours[k])) << "category " << k;
        // Its bounding box corner is page, not oval.
        EXPECT_EQ(h.Pixel(h.Layout().categoryOvals[k].left + 3, h.Layout().categoryOvals[k].top + 3), ivory);
    }
}

// Both edges of the rectangle are counted and the match is exact, so the blended rims of letters
// count too. A result of 0 means one flat colour throughout.
int PixelsUnlike(const CViewHarness& h, const Rect& r, QColor colour)
{
    int count = 0;
    for (int y = r.top; y <= r.bottom; ++y)
        for (int x = r.left; x <= r.right; ++x)
            count += h.Pixel(x, y) != colour;
    return count;
}

// The middle of an oval, where its name is written: a band around the centre
// that stays inside the ellipse.
Rect NameArea(const Rect& oval)
{
    const int w = oval.right - oval.left;
    const int hgt = oval.bottom - oval.top;
    // An oval 200 wide and 90 high gives a band from 50 to 150 across and 30 to 60 down. Its
    // corners lie half of the way out horizontally and a third vertically; 1/4 + 1/9 is below 1,
    // so they are inside the ellipse and no page colour gets counted.
    return {oval.left + w / 4, oval.top + hgt / 3, oval.right - w / 4, oval.bottom - hgt / 3};
}

// Needs the Menu on screen and category k not yet played. A failed ASSERT leaves only this helper,
// and the calling test runs on.
void PlayWholeCategory(CViewHarness& h, int k)
{
    const QPoint p = FillPoint(h.Layout().categoryOvals[k]);
    h.Click(p.x(), p.y());
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    for (int word = 0; word < 5; ++word) {
        // The position is asked for again at each turn, because the right choice for one word need
        // not be the right one for the next.
        const QPoint q = FillPoint(h.Layout().choiceOvals[h.Session().CorrectPosition()]);
        h.Click(q.x(), q.y());
    }
    ASSERT_EQ(h.Session().mode, ScreenMode::Menu);
}

TEST(MenuScreenPixels, APlayedCategoryKeepsItsOvalButLosesItsName)
{
    CViewHarness h(1000, 700);
    const Rect area = NameArea(h.Layout().categoryOvals[3]);
    const QColor lime = Colour(categoryOvalColours[3]);
    EXPECT_GT(PixelsUnlike(h, area, lime), 20) << "the name is written there";
    // The title's ink is counted before play, so that the later count can show a colour or font
    // left over from the Play screen.
    const int titleInk = TitleInk(h);
    EXPECT_GT(titleInk, 20);
    PlayWholeCategory(h, 3);
    // Zero proves two things at once: the name is gone, and the oval is still filled, as a missing
    // oval would make the pixels differ.
    EXPECT_EQ(PixelsUnlike(h, area, lime), 0);
    EXPECT_EQ(TitleInk(h), titleInk) << "the title is black after the Play screen too";
    // A neighbour that was not played must still have its name.
    const Rect other = NameArea(h.Layout().categoryOvals[4]);
    EXPECT_GT(PixelsUnlike(h, other, Colour(categoryOvalColours[4])), 20);
}

// The score line is the only text in its colour below the ovals: its width
// and centre tell which line was drawn.
struct Span {
    // The empty span: the first matching pixel replaces both ends, and a right end still at -1
    // means that none was found. Both ends are inclusive.
    int left = 1 << 30, right = -1;
};

Span ScoreLinePixels(const CViewHarness& h)
{
    Span span;
    const QImage& image = h.view->Readout().BackBuffer();
    for (int y = h.Layout().categoryOvals[5].bottom + 1; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = h.Pixel(x, y);
            // Limits rather than an exact colour, so that softened letter edges still count. The
            // ivory page, 248, 244, 202, passes on red and blue but fails on green.
            if (c.red() > 200 && c.green() < 100 && c.blue() > 100) {
                span.left = std::min(span.left, x);
                span.right = std::max(span.right, x);
            }
        }
    return span;
}

TEST(MenuScreenPixels, ScoreLineOnScreenIsTheBuiltLineCentred)
{
    CViewHarness h(1000, 700);
    // Measures with the view's own font, so the expected width follows whatever font the machine
    // supplies. Nothing is drawn, so a tiny image will do.
    auto measuredWidth = [&](const std::string& line) {
        QImage image(10, 10, QImage::Format_RGB32);
        CDrawingSurface surface(image);
        surface.SelectFont(&h.View().Readout().MenuFonts().scoreLineFont);
        return surface.GetTextExtent(line).cx;
    };
    // The ink stops before the line's trailing spaces; the whole line,
    // spaces included, is centred on the window.
    auto expectDrawn = [&](const Span& ink, const std::string& line) {
        std::string trimmed = line;
        while (!trimmed.empty() && trimmed.back() == ' ')
            trimmed.pop_back();
        const int full = measuredWidth(line);
        const int inked = measuredWidth(trimmed);
        // The 1 is added because both ends of the span are inked pixels. The tolerance allows for
        // letters that do not fill their measured width.
        EXPECT_NEAR(ink.right - ink.left + 1, inked, 6) << line;
        // With a full width of 400 and 380 without the spaces, the line starts at 300 and its ink
        // ends near 680: the middle is 490, which is 500 - 20 / 2.
        EXPECT_NEAR((ink.left + ink.right) / 2, 500 - (full - inked) / 2, 4) << line;
    };
    const Span start = ScoreLinePixels(h);
    // An empty span has no width to compare, so the test stops here.
    ASSERT_GE(start.right, 0);
    expectDrawn(start, BuildScoreLine(0, 0, 0));

    PlayWholeCategory(h, 0);
    const Span after = ScoreLinePixels(h);
    // Makes sure the line has really grown; otherwise the second comparison could pass on an
    // unchanged line.
    ASSERT_GT(after.right - after.left, start.right - start.left + 50) << "the average has joined the line";
    expectDrawn(after, BuildScoreLine(h.Session()));
}

TEST(PlayScreenPixels, ShowABlackPageWithFourDistinctPlayColoursInColourOrder)
{
    CViewHarness h(1000, 700);
    const QPoint c = FillPoint(h.Layout().categoryOvals[1]);
    h.Click(c.x(), c.y());
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);

    EXPECT_EQ(h.Pixel(5, 690), QColor(Qt::black));
    EXPECT_EQ(h.Pixel(500, 300), QColor(Qt::black));
    // The Spanish oval comes first and the choices follow, the order in which colourOrder is
    // indexed below.
    const Rect ovals[4] = {h.Layout().spanishOval, h.Layout().choiceOvals[0], h.Layout().choiceOvals[1],
                           h.Layout().choiceOvals[2]};
    std::set<QRgb> colours;
    for (int i = 0; i < 4; ++i) {
        const QPoint p = FillPoint(ovals[i]);
        const QColor shown = h.Pixel(p.x(), p.y());
        EXPECT_EQ(shown, Colour(playOvalColours[h.Session().colourOrder[i]])) << "oval " << i;
        colours.insert(shown.rgb());
        EXPECT_EQ(h.Pixel(ovals[i].left + 3, ovals[i].top + 3), QColor(Qt::black)) << "corner " << i;
    }
    // The check for each oval would still pass if two entries gave the same colour; the set would
    // then hold fewer than four.
    EXPECT_EQ(colours.size(), 4u);

    // The words are dark blue; the header is yellow and cyan.
    auto countNear = [&](const Rect& r, QColor want) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const QColor p = h.Pixel(x, y);
                // The sum is compared before it is added, so each pixel adds 0 or 1. Against 0, 0,
                // 180 a pixel of 10, 5, 170 is off by 25 and counts; one of 20, 0, 165 is off by
                // 35 and does not.
                n += std::abs(p.red() - want.red()) + std::abs(p.green() - want.green()) +
                        std::abs(p.blue() - want.blue()) <
                    30;
            }
        return n;
    };
    EXPECT_GT(countNear(NameArea(h.Layout().spanishOval), QColor(0, 0, 180)), 10);
    EXPECT_GT(countNear(h.Layout().pointsLabelBox, QColor(255, 255, 0)), 10);
    EXPECT_GT(countNear(h.Layout().pointsValueBox, QColor(255, 255, 0)), 3);
    EXPECT_GT(countNear(h.Layout().categoryNameBox, QColor(0, 255, 255)), 10);
}

TEST(PlayScreenPixels, RepaintOfTheSameWordDrawsTheSameScreenSilently)
{
    CViewHarness h(1000, 700);
    const QPoint c = FillPoint(h.Layout().categoryOvals[2]);
    h.Click(c.x(), c.y());
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    // A deep copy, which later painting into the back buffer cannot alter.
    const QImage before = h.view->Readout().BackBuffer().copy();
    const auto calls = h.sounds.calls;
    // Asking for a new game in the middle of a word must change neither the picture nor the list
    // of sounds played.
    h.view->OnFileNew();
    h.view->repaint();
    EXPECT_EQ(h.view->Readout().BackBuffer(), before);
    EXPECT_EQ(h.sounds.calls, calls);
}

// The label and the category name are drawn again over themselves, so only
// the header band may change, and the number's box must.
TEST(PlayScreenPixels, WrongAnswerRedrawsOnlyTheHeader)
{
    CViewHarness h(1000, 700);
    const QPoint c = FillPoint(h.Layout().categoryOvals[0]);
    h.Click(c.x(), c.y());
    const QImage before = h.view->Readout().BackBuffer().copy();
    // The next position, wrapping round: if the right one is 2, this gives 0.
    const int wrong = (h.Session().CorrectPosition() + 1) % 3;
    const QPoint w = FillPoint(h.Layout().choiceOvals[wrong]);
    h.Click(w.x(), w.y());
    // Shows that the click was taken as a wrong answer before the pictures are compared.
    ASSERT_EQ(h.Session().pointsOnOffer, 2);

    const QImage& after = h.view->Readout().BackBuffer();
    const Rect box = h.Layout().pointsValueBox;
    const int headerBottom = h.Layout().pointsValueBox.bottom;
    int changedInside = 0, changedOutside = 0;
    const qreal ratio = after.devicePixelRatio();
    for (int py = 0; py < after.height(); ++py)
        for (int px = 0; px < after.width(); ++px) {
            const bool differs = after.pixel(px, py) != before.pixel(px, py);
            // The image is walked in device pixels while the layout is in client units. At a ratio
            // of 2, pixel 401 belongs to client column 200.
            const int x = static_cast<int>(px / ratio);
            const int y = static_cast<int>(py / ratio);
            // Changes elsewhere in the header are counted on neither side, since text drawn over
            // itself can darken its soft edges.
            if (x >= box.left && x < box.right && y >= box.top && y < box.bottom)
                changedInside += differs;
            else if (y > headerBottom)
                changedOutside += differs;
        }
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(changedOutside, 0);
}

} // namespace
