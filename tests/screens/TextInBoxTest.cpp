// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the screens draw lies whole inside the box it is drawn in, on
// screens of every shape: its ink, read from the picture's pixels, keeps off
// the box's edges. A text cut by its box (or by the window's edge) leaves ink
// on the edge it was cut at.

#include "ViewHarness.h"

#include "game/WordTable.h"
#include "instructions/InstructionsScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <sstream>
#include <string>

using namespace verbolandia;

namespace {

struct Shape {
    const char* name;
    int width, height;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.name << " " << s.width << " x " << s.height; }

struct Ink {
    int count = 0;
    int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1; // inclusive
};

// How far colour c lies from every blend of a and b (the antialiased edge of
// an oval over the page), as the largest difference of a channel.
int DistanceFromBlend(const QColor& c, const QColor& a, const QColor& b)
{
    if (c == a || c == b)
        return 0;
    int best = 1 << 30;
    for (int step = 0; step <= 16; ++step) {
        const auto mix = [&](int x, int y) { return x + (y - x) * step / 16; };
        const int d =
            std::max({std::abs(c.red() - mix(a.red(), b.red())), std::abs(c.green() - mix(a.green(), b.green())),
                      std::abs(c.blue() - mix(a.blue(), b.blue()))});
        best = std::min(best, d);
    }
    return best;
}

// The pixels of area that are neither the box's own colour, nor the page's,
// nor a blend of the two: the text's ink.
Ink InkIn(const CViewHarness& h, const Rect& area, const QColor& box, const QColor& page, int threshold = 24)
{
    Ink ink;
    for (int y = std::max(0, area.top); y < area.bottom; ++y)
        for (int x = std::max(0, area.left); x < area.right; ++x) {
            if (DistanceFromBlend(h.Pixel(x, y), box, page) <= threshold)
                continue;
            ++ink.count;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

std::string Describe(const std::string& what, const Ink& ink, const Rect& box)
{
    std::ostringstream os;
    os << what << ": ink " << ink.left << ".." << ink.right << " x " << ink.top << ".." << ink.bottom << " in box "
       << box.left << ".." << box.right - 1 << " x " << box.top << ".." << box.bottom - 1;
    return os.str();
}

// The ink is there, and a pixel clear of the box's edges where a text so
// aligned is cut: a text set against the left edge is cut at the right, one
// set against the right at the left, a centred one at both.
enum class Aligned { Left, Centre, Right };
void ExpectWholeInside(const std::string& what, const Ink& ink, const Rect& box, Aligned aligned = Aligned::Centre)
{
    ASSERT_GT(ink.count, 0) << what << ": nothing drawn";
    if (aligned != Aligned::Left) {
        EXPECT_GT(ink.left, box.left) << Describe(what, ink, box);
    }
    if (aligned != Aligned::Right) {
        EXPECT_LT(ink.right, box.right - 1) << Describe(what, ink, box);
    }
}

const QColor ivory(248, 244, 202), black(0, 0, 0), paleGreen(214, 240, 214);

class TextInBox : public ::testing::TestWithParam<Shape> {};

TEST_P(TextInBox, OnTheMenu)
{
    CViewHarness h(GetParam().width, GetParam().height);
    ASSERT_TRUE(h.Layout().layoutDone);
    const CScreenLayout& layout = h.Layout();
    for (int k = 0; k < 6; ++k) {
        const Rect& oval = layout.categoryOvals[k];
        ExpectWholeInside(CWordTable::CategoryName(k), InkIn(h, oval, Colour(categoryOvalColours[k]), ivory),
                          oval);
    }
    // The face's name runs from its place to the window's right edge at most.
    const Rect face{layout.faceNameBox.left, layout.faceNameBox.top, layout.clientRect.right,
                    layout.faceNameBox.bottom};
    ExpectWholeInside("the face's name", InkIn(h, face, ivory, ivory, 8), face, Aligned::Left);
    const Rect& help = h.View().Readout().MenuFonts().boxes.help;
    ExpectWholeInside("the help text", InkIn(h, help, ivory, ivory), help, Aligned::Left);
    const Rect& score = h.View().Readout().MenuFonts().boxes.scoreLine;
    ExpectWholeInside("the score line", InkIn(h, score, ivory, ivory), score);
}

TEST_P(TextInBox, OnThePlayScreenForEveryWord)
{
    CViewHarness h(GetParam().width, GetParam().height);
    ASSERT_TRUE(h.Layout().layoutDone);
    const CScreenLayout& layout = h.Layout();
    for (int k = 0; k < 6; ++k) {
        ASSERT_EQ(h.Session().mode, ScreenMode::Menu);
        h.Click(CentreX(layout.categoryOvals[k]), CentreY(layout.categoryOvals[k]));
        for (int word = 0; word < 5; ++word) {
            ASSERT_EQ(h.Session().mode, ScreenMode::Play) << "category " << k << ", word " << word;
            const CGameSession& s = h.Session();
            const Rect* ovals[4] = {&layout.spanishOval, &layout.choiceOvals[0], &layout.choiceOvals[1],
                                    &layout.choiceOvals[2]};
            for (int i = 0; i < 4; ++i) {
                const std::string what = std::string(CWordTable::CategoryName(k)) + " word " +
                    std::to_string(word) + " oval " + std::to_string(i);
                ExpectWholeInside(what, InkIn(h, *ovals[i], Colour(playOvalColours[s.colourOrder[i]]), black),
                                  *ovals[i]);
            }
            ExpectWholeInside("Points:", InkIn(h, layout.pointsLabelBox, black, black), layout.pointsLabelBox,
                              Aligned::Right);
            ExpectWholeInside("the points", InkIn(h, layout.pointsValueBox, black, black), layout.pointsValueBox,
                              Aligned::Left);
            ExpectWholeInside("the category's name", InkIn(h, layout.categoryNameBox, black, black),
                              layout.categoryNameBox);
            const Rect& right = layout.choiceOvals[s.CorrectPosition()];
            h.Click(CentreX(right), CentreY(right));
        }
    }
}

TEST_P(TextInBox, OnEveryInstructionsPage)
{
    CViewHarness h(GetParam().width, GetParam().height);
    ASSERT_TRUE(h.Layout().layoutDone);
    h.Key(Qt::Key_F1);
    ASSERT_EQ(h.Session().mode, ScreenMode::Instructions);
    const CPageBuffer& pages = h.View().Readout().ScreenPages();
    const CScreenLayout& layout = h.Layout();
    const int W = layout.clientRect.right;
    for (int page = 1; page <= pages.pageCount; ++page) {
        ASSERT_EQ(h.View().Readout().CurrentPage(), page);
        for (const CPageLine& line : PageLines(pages, page - 1, layout.pageTextLeft, layout.pageTextTop)) {
            // A line stands between equal margins; a heading is taller than
            // the line pitch, and the line below it is empty.
            const Rect box{line.x, line.y, W - line.x, line.y + pages.lineHeight * (line.heading ? 2 : 1)};
            // Read across the whole width: a line too wide runs past its box.
            const Rect area{0, box.top, W, box.bottom};
            const Ink ink = InkIn(h, area, paleGreen, paleGreen);
            if (ink.count == 0)
                continue; // a line of spaces
            EXPECT_GE(ink.left, box.left - 2)
                << Describe("page " + std::to_string(page) + " " + std::string(line.text), ink, box);
            EXPECT_LT(ink.right, box.right)
                << Describe("page " + std::to_string(page) + " " + std::string(line.text), ink, box);
        }
        h.Key(Qt::Key_PageDown);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Shapes, TextInBox, ::testing::Values(
    Shape{"landscape",    1920, 1016},
    Shape{"fourByThree",  1024, 708},
    Shape{"sixteenByTen", 1280, 740},
    Shape{"ultraWide",    3440, 1376},
    Shape{"portrait",     1080, 1856},
    Shape{"smallest",     800,  540}),
    [](const ::testing::TestParamInfo<Shape>& shape) { return std::string(shape.param.name); });
// clang-format on

} // namespace
