// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Instructions' pages drawn ahead on a thread of their own.

#include "ViewHarness.h"

#include <gtest/gtest.h>

using namespace verbolandia;

namespace {

// The page a turn shows is drawn ahead on a thread of its own; it must be the
// page the screen draws itself, pixel for pixel, on every page and at both
// wraps. OnDraw draws the current page afresh on the back buffer.
TEST(ViewPaint, APageDrawnAheadIsThePageTheScreenDraws)
{
    CViewHarness h(1000, 700);
    ASSERT_TRUE(h.View().Readout().LayoutDone());
    h.Key(Qt::Key_F1);
    const int pages = h.View().Readout().ScreenPages().pageCount;
    ASSERT_GE(pages, 3) << "the wraps need three pages";
    QImage elsewhere(8, 8, QImage::Format_RGB32);

    const auto turnAndCompare = [&](Qt::Key key, int expectedPage) {
        h.View().FinishDrawingAhead();
        const int shownAhead = h.View().Readout().PagesShownDrawnAhead();
        h.Key(key);
        ASSERT_EQ(h.View().Readout().CurrentPage(), expectedPage);
        EXPECT_EQ(h.View().Readout().PagesShownDrawnAhead(), shownAhead + 1) << "page " << expectedPage;
        const QImage ahead = h.view->Readout().BackBuffer().copy();
        {
            CDrawingSurface surface(elsewhere);
            h.View().OnDraw(surface);
        }
        EXPECT_EQ(h.View().Readout().PagesShownDrawnAhead(), shownAhead + 1);
        EXPECT_TRUE(ahead == h.view->Readout().BackBuffer()) << "page " << expectedPage << " drawn ahead differs";
    };
    for (int page = 2; page <= pages; ++page)
        turnAndCompare(Qt::Key_PageDown, page);
    turnAndCompare(Qt::Key_PageDown, 1);
    turnAndCompare(Qt::Key_PageUp, pages);
    turnAndCompare(Qt::Key_PageUp, pages - 1);
}

// Keys faster than the pages are drawn ahead, and the Instructions left and
// entered again while a page is on the thread: the screen shows the page its
// number says, and leaving shows the Menu.
TEST(ViewPaint, PagesTurnedFasterThanTheyAreDrawnAheadShowTheRightPage)
{
    CViewHarness h(1000, 700);
    ASSERT_TRUE(h.View().Readout().LayoutDone());
    const QImage menu = h.view->Readout().BackBuffer().copy();
    h.Key(Qt::Key_F1);
    const int pages = h.View().Readout().ScreenPages().pageCount;
    const Qt::Key keys[] = {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageDown,
                            Qt::Key_PageUp,   Qt::Key_PageUp,   Qt::Key_PageUp, Qt::Key_PageDown};
    int expected = 1;
    for (const Qt::Key key : keys) {
        h.Key(key);
        expected = key == Qt::Key_PageDown ? expected % pages + 1 : (expected + pages - 2) % pages + 1;
        ASSERT_EQ(h.View().Readout().CurrentPage(), expected);
    }
    const QImage shown = h.view->Readout().BackBuffer().copy();
    QImage elsewhere(8, 8, QImage::Format_RGB32);
    {
        CDrawingSurface surface(elsewhere);
        h.View().OnDraw(surface);
    }
    EXPECT_TRUE(shown == h.view->Readout().BackBuffer()) << "page " << expected;

    h.Key(Qt::Key_End);
    EXPECT_TRUE(h.view->Readout().BackBuffer() == menu);
    h.Key(Qt::Key_F1);
    h.Key(Qt::Key_PageDown);
    h.Key(Qt::Key_End);
    h.Key(Qt::Key_F1);
    EXPECT_EQ(h.View().Readout().CurrentPage(), 1);
    const QImage first = h.view->Readout().BackBuffer().copy();
    {
        CDrawingSurface surface(elsewhere);
        h.View().OnDraw(surface);
    }
    EXPECT_TRUE(first == h.view->Readout().BackBuffer());
    // Closing with a page on the thread waits for it and frees it.
    h.Key(Qt::Key_PageDown);
    h.view.reset();
}

} // namespace
