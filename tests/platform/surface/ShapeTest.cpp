// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>

using namespace verbolandia;

namespace {

// Draws ovals, rectangles and lines on black images and checks them by reading pixels back,
// through the surface's GetPixel in logical coordinates or from the image in physical ones. The
// colour set of the whole image shows that no blended shade appeared, and the ink bounds show that
// nothing spilled over or fell short. The last tests repeat this at a device-pixel ratio of 2,
// where the two kinds of coordinates differ.
constexpr COLORREF brushColour = RGB(40, 200, 90);
constexpr COLORREF penColour = RGB(230, 20, 10);

// Width and height are physical pixels; the ratio only changes how painters read coordinates, so
// 200 x 160 at ratio 2 is 100 x 80 logical pixels.
QImage BlackImage(int width, int height, qreal ratio = 1.0)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setDevicePixelRatio(ratio);
    return image;
}

// Every colour of the image's physical pixels, as the surface reports colours.
std::set<COLORREF> ColoursIn(const QImage& image)
{
    std::set<COLORREF> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // QRgb keeps red in the high byte and COLORREF keeps it in the low one, so the
            // channels are taken apart and repacked before they can be compared with the
            // constants.
            const QRgb pixel = image.pixel(x, y);
            colours.insert(RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)));
        }
    return colours;
}

struct EllipseCase {
    const char* name;
    // Right and bottom are exclusive: {10, 10, 150, 90} covers columns 10 to 149 and rows 10 to
    // 89.
    Rect box;
    int penWidth;
    int ratio; // device pixels per pixel
};

// GoogleTest finds this overload by argument lookup and uses it to describe the parameter when a
// case fails.
void PrintTo(const EllipseCase& c, std::ostream* os)
{
    PrintTo(c.box, os);
    *os << ", pen " << c.penWidth << ", pixel ratio " << c.ratio;
}

class EllipseDrawing : public ::testing::TestWithParam<EllipseCase> {};

// The wrong-answer rule reads pixels: every pixel of the black background
// outside an oval must stay exactly 0, and the oval shows only its two
// colours, with no blended edge.
TEST_P(EllipseDrawing, FillsWithTheBrushOutlinesWithThePenAndStaysInsideItsBox)
{
    const EllipseCase& c = GetParam();
    // Scaling the image by the ratio keeps the logical area at 200 x 120 in all cases, so one set
    // of boxes fits them.
    QImage image = BlackImage(200 * c.ratio, 120 * c.ratio, c.ratio);
    CDrawingSurface surface(image);
    surface.SelectBrush(CBrush(brushColour));
    surface.SelectPen(CPen(penColour, c.penWidth));
    surface.Ellipse(c.box);

    const int midX = (c.box.left + c.box.right) / 2;
    const int midY = (c.box.top + c.box.bottom) / 2;
    EXPECT_EQ(surface.GetPixel(midX, midY), brushColour);
    EXPECT_EQ(surface.GetPixel(c.box.left + 1, c.box.top + 1), 0u) << "corner outside the oval";
    EXPECT_EQ(surface.GetPixel(c.box.right - 2, c.box.bottom - 2), 0u) << "corner outside the oval";
    EXPECT_EQ(surface.GetPixel(c.box.left, midY), penColour);
    EXPECT_EQ(surface.GetPixel(c.box.right - 1, midY), penColour);
    EXPECT_EQ(surface.GetPixel(midX, c.box.top), penColour);
    EXPECT_EQ(surface.GetPixel(midX, c.box.bottom - 1), penColour);
    // The pen lies wholly inside the box: with left 10 and a pen of 2, columns 10 and 11 are
    // outline and column 12 is already brush.
    EXPECT_EQ(surface.GetPixel(c.box.left + c.penWidth, midY), brushColour);

    const auto ink = InkBounds(image, qRgb(0, 0, 0));
    ASSERT_TRUE(ink.has_value());
    // InkBounds counts physical pixels, so the logical box is scaled: {10, 10, 150, 90} at ratio 2
    // becomes a 280 x 160 rectangle at (20, 20).
    const QRect physicalBox(c.box.left * c.ratio, c.box.top * c.ratio, (c.box.right - c.box.left) * c.ratio,
                            (c.box.bottom - c.box.top) * c.ratio);
    EXPECT_EQ(*ink, physicalBox);
    EXPECT_EQ(ColoursIn(image), (std::set<COLORREF>{0, brushColour, penColour}));
}

INSTANTIATE_TEST_SUITE_P(Boxes, EllipseDrawing,
                         ::testing::Values(EllipseCase{"Wide", {10, 10, 150, 90}, 2, 1},
                                           EllipseCase{"OddSized", {23, 17, 120, 110}, 2, 1},
                                           EllipseCase{"ThinPen", {10, 10, 150, 90}, 1, 1},
                                           EllipseCase{"AtDoubleResolution", {10, 10, 150, 90}, 2, 2}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(FillRect, FillsExactlyTheRectangleWithTheGivenBrushAndNoOutline)
{
    QImage image = BlackImage(100, 100);
    CDrawingSurface surface(image);
    // This brush and the pen below are selected only to show that FillRect ignores them; either
    // colour would turn up in the colour set.
    surface.SelectBrush(CBrush(RGB(1, 2, 3)));
    surface.SelectPen(CPen(penColour, 2));
    surface.FillRect(Rect{20, 30, 70, 60}, CBrush(brushColour));

    const auto ink = InkBounds(image, qRgb(0, 0, 0));
    ASSERT_TRUE(ink.has_value());
    EXPECT_EQ(*ink, QRect(20, 30, 50, 30));
    EXPECT_EQ(ColoursIn(image), (std::set<COLORREF>{0, brushColour}));
}

TEST(Lines, RunFromTheCurrentPositionInTheSelectedPen)
{
    QImage image = BlackImage(100, 100);
    CDrawingSurface surface(image);
    surface.SelectPen(CPen(penColour, 2));
    surface.MoveTo(10, 50);
    surface.LineTo(90, 50);
    surface.LineTo(90, 10);

    // A pen of 2 along y = 50 covers rows 49 and 50. Rows 47 and 52 must stay black, which leaves
    // one unchecked row on either side.
    EXPECT_EQ(surface.GetPixel(50, 49), penColour);
    EXPECT_EQ(surface.GetPixel(50, 50), penColour);
    EXPECT_EQ(surface.GetPixel(50, 47), 0u);
    EXPECT_EQ(surface.GetPixel(50, 52), 0u);
    // The second LineTo has no MoveTo before it, so ink here shows that the first one moved the
    // current position to (90, 50).
    EXPECT_EQ(surface.GetPixel(89, 30), penColour);
    EXPECT_EQ(surface.GetPixel(5, 50), 0u);
    EXPECT_EQ(ColoursIn(image), (std::set<COLORREF>{0, penColour}));
}

TEST(GetPixel, ReadsBlackAsZeroAndOffTheImageAsInvalid)
{
    QImage image = BlackImage(40, 30);
    CDrawingSurface surface(image);
    surface.FillRect(Rect{0, 0, 40, 30}, CBrush(RGB(0, 0, 0)));
    EXPECT_EQ(surface.GetPixel(0, 0), 0u);
    EXPECT_EQ(surface.GetPixel(39, 29), 0u);
    surface.FillRect(Rect{39, 29, 40, 30}, CBrush(RGB(0x12, 0x34, 0x56)));
    // COLORREF is laid out as 0x00BBGGRR, so red 0x12 ends up in the lowest byte. Three different
    // channel values reveal a swapped order.
    EXPECT_EQ(surface.GetPixel(39, 29), 0x00563412u);
    // The first four points lie one pixel beyond the left, top, right and bottom edges; (39, 29)
    // above was the last valid one.
    for (const auto& [x, y] : {std::pair{-1, 0}, {0, -1}, {40, 0}, {0, 30}, {1000, 1000}})
        EXPECT_EQ(surface.GetPixel(x, y), CLR_INVALID) << x << "," << y;
}

// At a device-pixel ratio of 2 the callers keep their logical coordinates;
// each logical pixel becomes a sharp 2 x 2 block.
TEST(DoubleResolution, DrawsLogicalCoordinatesAtTwiceThePixels)
{
    QImage image = BlackImage(200, 160, 2.0);
    CDrawingSurface surface(image);
    surface.FillRect(Rect{10, 20, 30, 25}, CBrush(brushColour));

    const auto ink = InkBounds(image, qRgb(0, 0, 0));
    ASSERT_TRUE(ink.has_value());
    // The logical rectangle is 20 x 5 at (10, 20), which doubles to 40 x 10 at (20, 40).
    EXPECT_EQ(*ink, QRect(20, 40, 40, 10));
    EXPECT_EQ(surface.GetPixel(10, 20), brushColour);
    EXPECT_EQ(surface.GetPixel(29, 24), brushColour);
    EXPECT_EQ(surface.GetPixel(30, 24), 0u);
    EXPECT_EQ(surface.GetPixel(99, 79), 0u);
    EXPECT_EQ(surface.GetPixel(100, 79), CLR_INVALID);
    EXPECT_EQ(surface.GetPixel(99, 80), CLR_INVALID);
}

TEST(DoubleResolution, MeasuresTextInLogicalPixelsAndDrawsItTwiceAsFine)
{
    const CFontObject font = MakeFont("Arial", 40);
    auto drawH = [&](int ratio, Extent& extent) {
        QImage image = WhiteImage(200 * ratio, 100 * ratio, ratio);
        CDrawingSurface surface(image);
        surface.SelectFont(&font);
        surface.SetBkModeTransparent();
        surface.TextOut(10, 10, "H");
        extent = surface.GetTextExtent("H");
        return *InkBounds(image, qRgb(255, 255, 255));
    };
    Extent single, twice;
    const QRect inkSingle = drawH(1, single);
    const QRect inkTwice = drawH(2, twice);
    // Layout code relies on measurements that do not change with the ratio, so the extents must be
    // equal and not merely close.
    EXPECT_EQ(twice, single);
    // Glyph edges fall differently on the finer pixel grid, hence a tolerance of two physical
    // pixels.
    EXPECT_NEAR(inkTwice.height(), 2 * inkSingle.height(), 2);
    EXPECT_NEAR(inkTwice.top(), 2 * inkSingle.top(), 2);
    EXPECT_NEAR(inkTwice.left(), 2 * inkSingle.left(), 2);
}

} // namespace
