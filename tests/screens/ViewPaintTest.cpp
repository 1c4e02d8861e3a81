// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The paint routine: what a paint draws, and that drawing changes nothing
// of the game.

#include "ViewHarness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace verbolandia;

namespace {

TEST(ViewPaint, EveryPaintSetsTheTitleTheViewKeeps)
{
    CViewHarness h(1000, 700);
    ASSERT_FALSE(h.host.titles.empty());
    EXPECT_EQ(h.host.titles.back(), h.view->Readout().WindowTitle());
    const size_t before = h.host.titles.size();
    h.view->OnFileNew();
    EXPECT_EQ(h.host.titles.size(), before + 1);
    const std::string& title = h.view->Readout().WindowTitle();
    EXPECT_EQ(title.substr(title.size() - 16), " -- Version D615");
}

// The paint routine on a surface of its own draws the whole screen, changed
// or not (the Instructions page lands in the back buffer, which is shown).
// Drawn twice, each screen is the same picture both times and the game is
// where it was: the session has not moved and nothing has sounded.
TEST(ViewPaint, DrawingAScreenAgainLeavesTheGameAsItWas)
{
    CViewHarness h(1000, 700);
    enum class Lands { OnTheSurface, InTheBackBuffer };
    const auto drawTwice = [&h](const char* screen, Lands lands) {
        const CGameSession session = h.Session();
        const auto calls = h.sounds.calls;
        std::vector<QImage> pictures;
        for (int time = 0; time < 2; ++time) {
            QImage image(1000, 700, QImage::Format_RGB32);
            image.fill(Qt::magenta);
            {
                CDrawingSurface surface(image);
                h.View().OnDraw(surface);
            }
            pictures.push_back(lands == Lands::OnTheSurface ? image : h.view->Readout().BackBuffer().copy());
        }
        EXPECT_NE(pictures[0].pixelColor(500, 350), QColor(Qt::magenta)) << screen << " was not drawn";
        EXPECT_TRUE(pictures[0] == pictures[1]) << screen << " drawn again differs";
        EXPECT_EQ(h.Session(), session) << "drawing the " << screen << " moved the game";
        EXPECT_EQ(h.sounds.calls, calls) << "drawing the " << screen << " made a sound";
    };
    drawTwice("Menu", Lands::OnTheSurface);
    h.Key(Qt::Key_F1);
    h.Key(Qt::Key_PageDown);
    ASSERT_EQ(h.Session().mode, ScreenMode::Instructions);
    drawTwice("Instructions", Lands::InTheBackBuffer);
    h.Key(Qt::Key_End);
    const QPoint c = FillPoint(h.Layout().categoryOvals[4]);
    h.Click(c.x(), c.y());
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    drawTwice("Play screen", Lands::OnTheSurface);
}

// A paint that finds nothing changed shows the back buffer again without
// drawing; every change of what a screen shows is drawn.
TEST(ViewPaint, RepaintsDrawOnlyAfterAChange)
{
    CViewHarness h(1000, 700);
    ASSERT_TRUE(h.View().Readout().LayoutDone());
    int draws = h.View().Readout().WholeScreenDraws();
    ASSERT_GE(draws, 1);
    const auto expectDraws = [&](int more, const char* after) {
        EXPECT_EQ(h.View().Readout().WholeScreenDraws(), draws + more) << after;
        draws = h.View().Readout().WholeScreenDraws();
    };
    const auto repaintTwice = [&](const char* on) {
        const QImage before = h.view->Readout().BackBuffer();
        h.view->repaint();
        h.view->repaint();
        expectDraws(0, on);
        EXPECT_EQ(h.view->Readout().BackBuffer(), before) << on;
    };

    repaintTwice("the Menu");
    h.Key(Qt::Key_F1);
    expectDraws(1, "F1");
    repaintTwice("the first page");
    h.Key(Qt::Key_PageDown);
    expectDraws(1, "Page Down");
    EXPECT_EQ(h.View().Readout().CurrentPage(), 2);
    repaintTwice("the second page");
    h.Key(Qt::Key_End);
    expectDraws(1, "End");
    repaintTwice("the Menu again");

    h.Click(CentreX(h.Layout().categoryOvals[2]), CentreY(h.Layout().categoryOvals[2]));
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    expectDraws(1, "the category");
    repaintTwice("the first word");

    // A wrong answer draws the points header alone; the next paint draws the
    // whole screen, which looks exactly as the header left it.
    const Rect wrong = h.Layout().choiceOvals[(h.Session().CorrectPosition() + 1) % 3];
    h.Click(FillPoint(wrong).x(), FillPoint(wrong).y());
    ASSERT_EQ(h.Session().pointsOnOffer, 2);
    expectDraws(0, "the wrong answer");
    const QImage afterHeader = h.view->Readout().BackBuffer();
    h.view->repaint();
    expectDraws(1, "the paint after the wrong answer");
    EXPECT_EQ(h.view->Readout().BackBuffer(), afterHeader);
    repaintTwice("the halved points");

    const Rect right = h.Layout().choiceOvals[h.Session().CorrectPosition()];
    h.Click(CentreX(right), CentreY(right));
    ASSERT_EQ(h.Session().wordStep, 1);
    expectDraws(1, "the right answer");
    repaintTwice("the second word");
}

} // namespace
