// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SurfaceTestSupport.h"

#include <gtest/gtest.h>

#include <QPainter>

using namespace verbolandia;

namespace {

// Opens several surfaces on one QImage at the same time and checks that they share its pixels but
// not their pens, brushes, fonts, positions or text settings. Calls on the surfaces are
// interleaved, so a selection leaking from one to another would show up as a wrong colour or a
// misplaced line. The later tests follow the device's lifetime: it stays in use until the last
// surface closes, and a painter that was active beforehand outlives the surface.
constexpr COLORREF red = RGB(220, 0, 0);
constexpr COLORREF blue = RGB(0, 0, 220);

// The paint routine's surface is still open when a handler's routine opens
// its own on the same back buffer; neither may see the other's selections.
TEST(SharedDevice, TwoSurfacesKeepTheirOwnSelections)
{
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    const CFontObject small = MakeFont("Arial", 14);
    const CFontObject large = MakeFont("Arial", 44);

    CDrawingSurface first(image);
    first.SelectBrush(CBrush(red));
    first.SelectPen(CPen(red, 2));
    first.SelectFont(&small);
    first.MoveTo(0, 95);
    {
        CDrawingSurface second(image);
        second.SelectBrush(CBrush(blue));
        second.SelectPen(CPen(blue, 2));
        second.SelectFont(&large);
        second.MoveTo(150, 5);

        // Both surfaces have made their selections by now, so drawing with the first again would
        // come out blue if the second's had replaced them.
        first.Ellipse(Rect{0, 0, 40, 40});
        second.Ellipse(Rect{50, 0, 90, 40});
        first.LineTo(100, 95);
        second.LineTo(250, 5);

        // The comparison is by address: the surface returns the very pointer that SelectFont was
        // given.
        EXPECT_EQ(first.SelectedFont(), &small);
        EXPECT_NEAR(first.GetTextExtent("W").cy, 14, 1);
        EXPECT_NEAR(second.GetTextExtent("W").cy, 44, 1);
        // Each sees what the other drew: they paint the same pixels.
        EXPECT_EQ(second.GetPixel(20, 20), red);
        EXPECT_EQ(first.GetPixel(70, 20), blue);
    }
    first.Ellipse(Rect{100, 0, 140, 40});

    EXPECT_EQ(first.GetPixel(20, 20), red);
    EXPECT_EQ(first.GetPixel(70, 20), blue);
    EXPECT_EQ(first.GetPixel(120, 20), red) << "the first surface drew after the second closed";
    EXPECT_EQ(first.GetPixel(50, 95), red) << "line from the first surface's own position";
    EXPECT_EQ(first.GetPixel(200, 5), blue) << "line from the second surface's own position";
    // The point is on row 5 but left of x = 150, where the second line starts, and outside the
    // second oval, which reaches x = 50 only around row 20.
    EXPECT_EQ(first.GetPixel(50, 5), 0u);
}

TEST(SharedDevice, TextColourAndBackgroundModeStayWithTheirSurface)
{
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::black);
    const CFontObject font = MakeFont("Arial", 40);
    CDrawingSurface first(image);
    first.SelectFont(&font);
    first.SetBkModeTransparent();
    first.SetTextColor(red);
    CDrawingSurface second(image);
    // The second surface gets a font and nothing else, so it must still paint its background
    // although the first was made transparent.
    second.SelectFont(&font);

    second.TextOut(150, 0, "HH");
    first.TextOut(0, 0, "HH");

    EXPECT_EQ(first.GetPixel(0, 0), 0u) << "transparent text leaves the background";
    EXPECT_EQ(first.GetPixel(150, 0), RGB(255, 255, 255)) << "opaque text paints its cell";
    // Only pixels of exactly the text colour count, not blended glyph edges. Column 150 separates
    // the first surface's text from the second's.
    bool sawRed = false, sawRedOnTheRight = false;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 300; ++x)
            if (first.GetPixel(x, y) == red)
                (x < 150 ? sawRed : sawRedOnTheRight) = true;
    EXPECT_TRUE(sawRed);
    EXPECT_FALSE(sawRedOnTheRight);
}

TEST(SharedDevice, ReleasesTheDeviceWhenTheLastSurfaceCloses)
{
    QImage image(50, 50, QImage::Format_RGB32);
    image.fill(Qt::black);
    {
        // Held by pointer so that the surface opened first can close first; plain locals would
        // close in the reverse order.
        auto first = std::make_unique<CDrawingSurface>(image);
        CDrawingSurface second(image);
        first.reset();
        EXPECT_TRUE(image.paintingActive());
        second.FillRect(Rect{0, 0, 10, 10}, CBrush(red));
    }
    EXPECT_FALSE(image.paintingActive());
    QPainter other(&image);
    EXPECT_TRUE(other.isActive()) << "the device is free for another painter";
    // The painter must end before the next surface opens, or that surface would find the device
    // already being painted on.
    other.end();
    CDrawingSurface again(image);
    again.FillRect(Rect{10, 10, 20, 20}, CBrush(blue));
    // Red from the earlier surface is still there: reopening the device does not clear it.
    EXPECT_EQ(again.GetPixel(5, 5), red);
    EXPECT_EQ(again.GetPixel(15, 15), blue);
}

// A surface opened on a device that someone is already painting on draws
// through that painter and hands it back as it found it.
TEST(SharedDevice, DrawsThroughAPainterAlreadyActiveAndLeavesItsStateAlone)
{
    QImage image(60, 60, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    // A pen and a render hint unlike anything the surface selects, so that a state left unrestored
    // shows in the checks at the end.
    painter.setPen(QPen(Qt::green, 5));
    painter.setRenderHint(QPainter::Antialiasing, true);
    {
        CDrawingSurface surface(image);
        surface.SelectBrush(CBrush(red));
        surface.SelectPen(CPen(blue, 2));
        surface.Ellipse(Rect{0, 0, 40, 40});
        EXPECT_EQ(surface.GetPixel(20, 20), red);
        EXPECT_EQ(surface.GetPixel(1, 1), 0u);
    }
    EXPECT_TRUE(painter.isActive());
    EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
    EXPECT_EQ(painter.pen().width(), 5);
    EXPECT_TRUE(painter.testRenderHint(QPainter::Antialiasing));
}

} // namespace
