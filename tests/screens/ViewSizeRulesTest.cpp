// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sizes the game plays at: the first paint lays the screens out for the
// client size or shows the message and ends, and the size is fixed from then on.

#include "AbortMessage.h"
#include "ViewHarness.h"

#include "game/ShuffledOrder.h"

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

// The sizes are the screen's pixels the client covers; the view is given
// as many of its own pixels as that makes at the ratio it runs at (these
// tests run at a ratio of 1 and of 2).
struct SizeCase {
    int width, height;
    bool passes;
};

void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.width << " x " << c.height << " screen pixels"; }

class FirstPaintSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(FirstPaintSize, PassesFrom780By540ScreenPixelsAndOtherwiseShowsTheMessageThenEnds)
{
    const SizeCase& c = GetParam();
    const qreal ratio = QWidget().devicePixelRatioF();
    const int width = static_cast<int>(c.width / ratio), height = static_cast<int>(c.height / ratio);
    CViewHarness h(width, height);
    if (c.passes) {
        EXPECT_TRUE(h.Layout().layoutDone);
        EXPECT_TRUE(h.host.messages.empty());
        EXPECT_EQ(h.host.endCount, 0);
        EXPECT_EQ(h.Pixel(2, height / 2), Colour(RGB(248, 244, 202)));
    } else {
        EXPECT_FALSE(h.Layout().layoutDone);
        ASSERT_EQ(h.host.messages.size(), 1u);
        EXPECT_EQ(h.host.messages[0], abortText);
        EXPECT_EQ(h.host.endCount, 1);
        const std::vector<std::string> tail(h.host.events.end() - 2, h.host.events.end());
        EXPECT_EQ(tail, (std::vector<std::string>{"message", "end"}));
        EXPECT_TRUE(h.sounds.calls.empty()) << "nothing is drawn, so no introduction";

        // Later paints draw nothing and never ask again.
        h.view->repaint();
        h.view->OnFileNew();
        QApplication::processEvents();
        EXPECT_EQ(h.host.messages.size(), 1u);
        EXPECT_EQ(h.host.endCount, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, FirstPaintSize,
                         ::testing::Values(SizeCase{780, 540, true}, SizeCase{779, 540, false},
                                           SizeCase{780, 539, false}, SizeCase{640, 480, false},
                                           SizeCase{1000, 700, true}, SizeCase{1366, 720, true}));

TEST(ViewPaint, PaintsArrivingWhileTheAbortMessageIsUpDrawNothingAndAskNothing)
{
    CRecordingHost host;
    CRecordingSoundPlayer sounds;
    CVerbolandiaView view(sounds);
    host.Attach(view);
    // Too small at either ratio these tests run at: 760 x 520 screen pixels at 2.
    view.resize(380, 260);
    QImage marker(700, 500, QImage::Format_RGB32);
    marker.fill(Qt::magenta);
    host.whileMessageShown = [&] {
        CDrawingSurface surface(marker);
        view.OnDraw(surface);
    };
    QImage first(700, 500, QImage::Format_RGB32);
    {
        CDrawingSurface surface(first);
        view.OnDraw(surface);
    }
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.endCount, 1);
    EXPECT_EQ(marker.pixelColor(350, 250), QColor(Qt::magenta));
    EXPECT_EQ(marker.pixelColor(5, 5), QColor(Qt::magenta));
}

struct ChangedSize {
    int width, height;
};

void PrintTo(const ChangedSize& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class LaterPaint : public ::testing::TestWithParam<ChangedSize> {};

TEST_P(LaterPaint, AtAChangedSizeEndsWithoutAMessageAndDrawsNothing)
{
    CViewHarness h(1000, 700);
    ASSERT_TRUE(h.Layout().layoutDone);
    const size_t soundsBefore = h.sounds.calls.size();
    h.view->resize(GetParam().width, GetParam().height);
    QApplication::processEvents();
    ASSERT_EQ(h.view->width(), GetParam().width);

    QImage marker(1300, 900, QImage::Format_RGB32);
    marker.fill(Qt::magenta);
    {
        CDrawingSurface surface(marker);
        h.view->OnDraw(surface);
    }
    EXPECT_EQ(h.host.endCount, 1);
    EXPECT_TRUE(h.host.messages.empty());
    EXPECT_EQ(marker.pixelColor(500, 350), QColor(Qt::magenta));
    EXPECT_EQ(h.Layout().laidOutRect, (Rect{0, 0, 1000, 700}));

    h.view->repaint();
    h.Key(Qt::Key_F1);
    EXPECT_EQ(h.host.endCount, 1);
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu) << "an ending view takes no input";
    EXPECT_EQ(h.sounds.calls.size(), soundsBefore);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LaterPaint,
                         ::testing::Values(ChangedSize{1001, 700}, ChangedSize{1000, 699},
                                           ChangedSize{1200, 800}));

// A handler's draw that the window was not shown (it was hidden), then a new
// size: the paint that shows the draw at last is a paint like any other, and
// the changed size ends the run there, with the title set first.
TEST(ViewPaint, ShowingAHiddenHandlersDrawAtAChangedSizeEndsTheRun)
{
    CViewHarness h(1000, 700);
    ASSERT_TRUE(h.Layout().layoutDone);
    h.view->hide();
    QApplication::processEvents();
    h.view->OnKeyDown(0x70, 1, 0); // F1: the Instructions, drawn into the buffer unseen
    ASSERT_EQ(h.Session().mode, ScreenMode::Instructions);
    ASSERT_EQ(h.host.endCount, 0);
    const size_t titlesBefore = h.host.titles.size();

    h.view->resize(900, 650);
    h.view->show();
    (void)QTest::qWaitForWindowExposed(h.view.get());
    QApplication::processEvents();
    EXPECT_EQ(h.host.endCount, 1) << "the paint showed the draw at a size the layout was not made for";
    EXPECT_TRUE(h.host.messages.empty());
    EXPECT_GT(h.host.titles.size(), titlesBefore) << "the paint set no title";
    EXPECT_EQ(h.host.events.back(), "end");

    // The run has ended: a key turns no page.
    h.view->OnKeyDown(0x22, 1, 0); // Page Down
    EXPECT_EQ(h.View().Readout().CurrentPage(), 1);
    EXPECT_EQ(h.host.endCount, 1);
}

// The same at the size laid out for: the draw is shown as it is, and the run goes on.
TEST(ViewPaint, ShowingAHiddenHandlersDrawAtTheSameSizeGoesOn)
{
    CViewHarness h(1000, 700);
    h.view->hide();
    QApplication::processEvents();
    h.view->OnKeyDown(0x70, 1, 0);
    const int drawsBefore = h.View().Readout().WholeScreenDraws();
    h.view->show();
    (void)QTest::qWaitForWindowExposed(h.view.get());
    QApplication::processEvents();
    EXPECT_EQ(h.host.endCount, 0);
    EXPECT_EQ(h.View().Readout().WholeScreenDraws(), drawsBefore) << "the draw shown was drawn again";
    h.view->OnKeyDown(0x22, 1, 0);
    EXPECT_EQ(h.View().Readout().CurrentPage(), 2);
}

TEST(ViewPaint, SecondPaintAtTheSameSizeKeepsLayoutAndSessionFont)
{
    CViewHarness h(1000, 700);
    const std::vector<int> order(std::begin(h.View().Readout().SessionFont().fontOrder),
                                 std::end(h.View().Readout().SessionFont().fontOrder));
    const std::string face = h.View().Readout().SessionFont().sessionFaceName;
    const int pages = h.View().Readout().ScreenPages().pageCount;
    // A fresh choice would draw from this stream and come out as 34, 0, 1, ...
    SetRandomSource([n = 34]() mutable { return n++; });
    h.view->repaint();
    h.view->OnFileNew();
    SetRandomSource({});
    EXPECT_EQ(std::vector<int>(std::begin(h.View().Readout().SessionFont().fontOrder),
                               std::end(h.View().Readout().SessionFont().fontOrder)),
              order);
    EXPECT_EQ(h.View().Readout().SessionFont().sessionFaceName, face);
    EXPECT_EQ(h.View().Readout().ScreenPages().pageCount, pages);
    EXPECT_TRUE(h.host.messages.empty());
    EXPECT_EQ(h.host.endCount, 0);
}

TEST(ViewPaint, FirstPaintLaysOutFromTheClientSize)
{
    CViewHarness h(1000, 700);
    const CViewReadout& v = h.View().Readout();
    EXPECT_EQ(v.Layout().laidOutRect, (Rect{0, 0, 1000, 700}));
    EXPECT_EQ(v.Layout().categoryOvals[0], (Rect{71, 70, 465, 223}));
    EXPECT_EQ(v.Layout().choiceOvals[2], (Rect{535, 420, 928, 573}));
    EXPECT_EQ(v.Layout().pageNumberBox, (Rect{988, 0, 997, 14}));
    EXPECT_EQ(v.Layout().faceNameFont.Request().height, 13);
    EXPECT_EQ(v.Layout().headingFont.Request().height, 35);
    EXPECT_EQ(v.SessionFont().fontHeights[0], 50);
    EXPECT_EQ(v.SessionFont().fontHeights[34], 41);
    EXPECT_TRUE(v.SessionFont().font.HasFont());
    EXPECT_FALSE(v.SessionFont().sessionFaceName.empty());
    EXPECT_TRUE(v.BodyFont().HasFont());
    EXPECT_GE(v.ScreenPages().pageCount, 1);
}

} // namespace
