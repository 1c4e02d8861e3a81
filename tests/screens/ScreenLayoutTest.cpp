// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/ScreenLayout.h"
#include "screens/SessionFont.h"

#include "GeometryPrinting.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace verbolandia;

namespace {

// Checks the screen geometry and font heights that a layout computes from a client size alone,
// with no window shown. Each test builds a fresh layout or session font, has it compute for the
// given size, and then reads its public fields. The rectangle cases travel as a width, a height
// and an index, which Pick turns into a field of the computed layout and PrintTo turns into that
// field's name for the test report.
struct LayoutCase {
    int W, H;
    int rectIndex; // 0..5 categoryOvals, 6 pointsLabelBox, 7 pointsValueBox, 8 categoryNameBox, 9 pageNumberBox
    Rect expected;
};

// The index must be 0 or more. Below 6 it goes straight into the ovals, and 9 reaches the page
// number box through the default, as would a larger index.
Rect Pick(const CScreenLayout& layout, int index)
{
    if (index < 6)
        return layout.categoryOvals[index];
    switch (index) {
    case 6: return layout.pointsLabelBox;
    case 7: return layout.pointsValueBox;
    case 8: return layout.categoryNameBox;
    default: return layout.pageNumberBox;
    }
}

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    // Same order as the cases in Pick, shifted by 6: index 8 reads entry 2, categoryNameBox. A box
    // added to one must be added to the other.
    static const char* const names[] = {"pointsLabelBox", "pointsValueBox", "categoryNameBox", "pageNumberBox"};
    *os << c.W << " x " << c.H << ", ";
    if (c.rectIndex < 6)
        *os << "categoryOvals[" << c.rectIndex << ']';
    else
        *os << names[c.rectIndex - 6];
}

class LayoutRectangles : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutRectangles, AreTheIntegerQuotientsOfTheClientSize)
{
    const LayoutCase& c = GetParam();
    CScreenLayout layout;
    layout.ComputeRectangles(c.W, c.H);
    EXPECT_EQ(Pick(layout, c.rectIndex), c.expected) << "rectangle " << c.rectIndex;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    KnownClients, LayoutRectangles,
    ::testing::Values(LayoutCase{1000, 700, 0, {71, 70, 465, 223}},
                      LayoutCase{1000, 700, 1, {535, 70, 928, 223}},
                      LayoutCase{1000, 700, 2, {71, 245, 465, 398}},
                      LayoutCase{1000, 700, 3, {535, 245, 928, 398}},
                      LayoutCase{1000, 700, 4, {71, 420, 465, 573}},
                      LayoutCase{1000, 700, 5, {535, 420, 928, 573}},
                      LayoutCase{1000, 700, 6, {10, 1, 152, 43}},
                      LayoutCase{1000, 700, 7, {159, 1, 199, 43}},
                      LayoutCase{1000, 700, 8, {209, 1, 791, 43}},
                      LayoutCase{1000, 700, 9, {988, 0, 997, 14}},
                      LayoutCase{780, 540, 0, {55, 54, 363, 172}},
                      LayoutCase{780, 540, 5, {417, 324, 724, 442}},
                      LayoutCase{780, 540, 7, {124, 1, 155, 33}},
                      LayoutCase{780, 540, 8, {162, 1, 618, 33}}));
// clang-format on

TEST(ScreenLayout, PlayOvalsReuseTheMenuColumns)
{
    // The ovals are numbered row by row, even on the left and odd on the right, so 1, 3 and 5 are
    // the right column from top to bottom.
    CScreenLayout layout;
    layout.ComputeRectangles(1000, 700);
    EXPECT_EQ(layout.spanishOval, layout.categoryOvals[2]);
    EXPECT_EQ(layout.choiceOvals[0], layout.categoryOvals[1]);
    EXPECT_EQ(layout.choiceOvals[1], layout.categoryOvals[3]);
    EXPECT_EQ(layout.choiceOvals[2], layout.categoryOvals[5]);
    // From the top left of oval 1 (535, 70) to the bottom right of oval 5 (928, 573). The extra
    // parentheses keep the macro from splitting the braces at their commas.
    EXPECT_EQ(layout.AnswerColumn(), (Rect{535, 70, 928, 573}));
}

TEST(ScreenLayout, CategoryNameBoxIsSymmetricAboutTheMiddle)
{
    // The odd widths matter: a right edge rounded by its own division could be a pixel off the
    // mirrored left one. At 1000 the box runs from 209 to 791, and 1000 - 791 = 209.
    for (int W : {780, 800, 999, 1000, 1280, 1920, 2561}) {
        CScreenLayout layout;
        layout.ComputeRectangles(W, 700);
        EXPECT_EQ(layout.categoryNameBox.left, W - layout.categoryNameBox.right) << W;
    }
}

TEST(ScreenLayout, FixedFontsHaveTheirHeightsFacesAndUnderline)
{
    CScreenLayout layout;
    layout.MakeFixedFonts(700);
    struct Expected {
        const CFontObject* font;
        const char* face;
        int height;
        bool underline;
    } expected[] = {
        {&layout.faceNameFont, "Arial", 13, false},
        {&layout.pointsFont, "Arial Bold", 30, false},
        {&layout.headingFont, "Arial Bold", 35, true},
        {&layout.pageNumberFont, "Arial Bold", 15, false},
    };
    for (const Expected& e : expected) {
        // A missing font ends the whole test here, before its request is read.
        ASSERT_TRUE(e.font->HasFont()) << e.face;
        const FontRequest& r = e.font->Request();
        EXPECT_EQ(r.faceName, e.face);
        EXPECT_EQ(r.height, e.height) << e.face;
        EXPECT_EQ(r.weight, FW_DONTCARE) << e.face;
        EXPECT_EQ(r.underline, e.underline) << e.face;
        EXPECT_EQ(r.parameters, FontParameters::Fixed) << e.face;
    }
}

TEST(ScreenLayout, SessionFontHeightsShrinkOnlyTheLastThreeFaces)
{
    CSessionFont font;
    font.ComputeHeights(700);
    // At height 700, faces 0 to 31 get 50 and those from index 32 on get 41, so reordering the
    // face list can break this.
    for (int i = 0; i < fontFaceCount; ++i)
        EXPECT_EQ(font.fontHeights[i], i < 32 ? 50 : 41) << FontFaceList[i];
}

} // namespace
