// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Menu drawn as a picture while the frame holds the first paint, and
// the game that begins at the release.

#include "AbortMessage.h"
#include "ViewHarness.h"

#include "game/ShuffledOrder.h"
#include "game/SoundIds.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace verbolandia;

namespace {

// A view whose first paint is held, as the frame holds it until the window
// system has settled the size; every run draws the same random numbers, so
// two views choose the same face for their words.
struct CHeldView {
    // shown: shown and exposed at once; else Show does it.
    explicit CHeldView(int width, int height, bool shown = true)
    {
        SetRandomSource([this]() mutable {
            ++draws;
            if (std::this_thread::get_id() != guiThread)
                ++drawsElsewhere;
            return next += 13;
        });
        view = std::make_unique<CVerbolandiaView>(sounds, nullptr, CVerbolandiaView::FirstPaint::AtBegin);
        host.Attach(*view);
        view->resize(width, height);
        if (shown)
            Show();
    }
    void Show()
    {
        view->show();
        (void)QTest::qWaitForWindowExposed(view.get());
        QApplication::processEvents();
    }
    ~CHeldView() { SetRandomSource({}); }
    CHeldView(const CHeldView&) = delete;
    CHeldView& operator=(const CHeldView&) = delete;

    // A paint of the held view, as at an exposure: the Menu at the size
    // the view has now.
    void DrawEarly()
    {
        view->repaint();
        EXPECT_TRUE(view->Readout().LayoutDone());
        EXPECT_EQ(view->Readout().Layout().laidOutRect, (Rect{0, 0, view->width(), view->height()}));
    }
    QColor Pixel(int x, int y) const { return PixelAt(view->Readout().BackBuffer(), x, y); }

    CRecordingHost host;
    CRecordingSoundPlayer sounds;
    std::unique_ptr<CVerbolandiaView> view;
    // The random numbers drawn, and those drawn off the thread of the view.
    int next = 7;
    std::atomic<int> draws = 0;
    std::atomic<int> drawsElsewhere = 0;
    const std::thread::id guiThread = std::this_thread::get_id();
};

const CRecordingSoundPlayer::Call introduction{SOUND_INTRO, CRecordingSoundPlayer::Mode::Start};

// The Instructions as a view paginated them for its screen.
bool SamePages(const CPageBuffer& a, const CPageBuffer& b)
{
    if (a.pageCount != b.pageCount || a.linesPerPage != b.linesPerPage || a.lineHeight != b.lineHeight ||
        a.pages.size() != b.pages.size())
        return false;
    for (std::size_t p = 0; p < a.pages.size(); ++p)
        if (a.pages[p].lines != b.pages[p].lines || a.pages[p].lastLine != b.pages[p].lastLine)
            return false;
    return true;
}

// The Menu can be seen while the window system sends its last events: a
// picture only, the game's own first paint unchanged behind it.
TEST(EarlyPicture, IsTheFirstScreenPixelForPixelAndTheGameBeginsAtTheRelease)
{
    QImage plain;
    CPageBuffer pages;
    {
        CHeldView unheld(1000, 700);
        unheld.view->Begin();
        ASSERT_TRUE(unheld.view->Readout().LayoutDone());
        plain = unheld.view->Readout().BackBuffer().copy();
        pages = unheld.view->Readout().ScreenPages();
    }
    ASSERT_GT(pages.pageCount, 1);

    CHeldView v(1000, 700);
    // The exposure already showed the Menu, before anything confirmed the size.
    EXPECT_GT(v.view->Readout().WholeScreenDraws(), 0) << "the exposure of a held view drew no Menu";
    EXPECT_EQ(PixelAt(v.view->grab().toImage(), 2, 350), Colour(RGB(248, 244, 202)));
    v.DrawEarly();
    EXPECT_EQ(v.Pixel(2, 350), Colour(RGB(248, 244, 202)));
    EXPECT_TRUE(v.view->Readout().BackBuffer() == plain) << "the picture differs from the first paint";
    EXPECT_TRUE(v.sounds.calls.empty()) << "the introduction waits for the game";

    // A picture takes no input: no category is chosen, no page shown.
    const Rect first = v.view->Readout().Layout().categoryOvals[0];
    QTest::mouseClick(v.view.get(), Qt::LeftButton, Qt::NoModifier, FillPoint(first));
    QTest::keyClick(v.view.get(), Qt::Key_F1);
    EXPECT_EQ(v.view->Readout().Session().mode, ScreenMode::Menu);

    v.view->Begin();
    EXPECT_TRUE(v.view->Readout().BackBuffer() == plain);
    EXPECT_EQ(v.sounds.calls, std::vector<CRecordingSoundPlayer::Call>{introduction});
    EXPECT_EQ(v.host.endCount, 0);
    // The picture needed only the Menu; the game has the Instructions' pages.
    EXPECT_TRUE(SamePages(v.view->Readout().ScreenPages(), pages))
        << "the Instructions were not paginated for the game";
    QTest::mouseClick(v.view.get(), Qt::LeftButton, Qt::NoModifier, FillPoint(first));
    EXPECT_EQ(v.view->Readout().Session().mode, ScreenMode::Play);

    // From the release on, the size is fixed as after any first paint.
    v.view->resize(900, 650);
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.host.endCount > 0; }, 10000));
    EXPECT_TRUE(v.host.messages.empty());
}

// The window system may still change the size after confirming it: the
// picture is then laid out for the new size, and so is the game if the size
// changed after the last picture, without ending.
TEST(EarlyPicture, AtASizeThatChangesIsLaidOutAgainAndTheGameGoesOn)
{
    CHeldView v(1000, 700);
    v.DrawEarly();
    ASSERT_EQ(v.view->Readout().Layout().laidOutRect, (Rect{0, 0, 1000, 700}));

    const int before = v.view->Readout().WholeScreenDraws();
    v.view->resize(900, 650);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.view->Readout().WholeScreenDraws() > before; }, 10000));
    EXPECT_EQ(v.view->Readout().Layout().laidOutRect, (Rect{0, 0, 900, 650}));
    EXPECT_EQ(v.view->Readout().BackBuffer().deviceIndependentSize(), QSizeF(900, 650));
    EXPECT_EQ(v.Pixel(2, 325), Colour(RGB(248, 244, 202)));

    // A change the picture never saw: the release lays the game out for it.
    v.view->resize(950, 680);
    v.view->Begin();
    EXPECT_EQ(v.host.endCount, 0);
    EXPECT_TRUE(v.view->Readout().LayoutDone());
    EXPECT_EQ(v.view->Readout().Layout().laidOutRect, (Rect{0, 0, 950, 680}));
    EXPECT_EQ(v.view->Readout().Layout().categoryOvals[0], (CViewHarness(950, 680).Layout().categoryOvals[0]));
    EXPECT_EQ(v.Pixel(2, 340), Colour(RGB(248, 244, 202)));
    EXPECT_EQ(v.sounds.calls, std::vector<CRecordingSoundPlayer::Call>{introduction});
}

// A size the rules refuse gets no picture; the first paint tells the player.
TEST(EarlyPicture, AtASizeTheRulesRefuseIsNotDrawnAndTheReleaseShowsTheMessage)
{
    // 778 screen pixels wide at a ratio of 2.
    CHeldView v(389, 600);
    v.view->repaint();
    EXPECT_EQ(v.view->Readout().WholeScreenDraws(), 0);
    EXPECT_FALSE(v.view->Readout().LayoutDone());
    EXPECT_TRUE(v.host.messages.empty());
    EXPECT_EQ(v.host.endCount, 0);

    v.view->Begin();
    ASSERT_EQ(v.host.messages.size(), 1u);
    EXPECT_EQ(v.host.messages[0], abortText);
    EXPECT_EQ(v.host.endCount, 1);
    EXPECT_TRUE(v.sounds.calls.empty());
}

// Laid out and drawn unseen before the window is exposed at the size
// foretold: the exposure then shows the very picture a held view would have
// drawn, without drawing again; nothing of the game starts before the
// release.
TEST(EarlyPicture, PreparedIsShownAtTheExposureWithoutDrawingAgain)
{
    QImage plain;
    CPageBuffer pages;
    {
        CHeldView unheld(1000, 700);
        unheld.view->Begin();
        plain = unheld.view->Readout().BackBuffer().copy();
        pages = unheld.view->Readout().ScreenPages();
    }
    ASSERT_GT(pages.pageCount, 1);

    CHeldView v(1000, 700);
    v.view->DrawPicture(v.view->size());
    EXPECT_EQ(v.view->Phase(), StartUpPhase::Held);
    EXPECT_TRUE(v.view->Readout().LayoutDone()) << "the cold work is done at once";
    EXPECT_TRUE(v.sounds.calls.empty());
    QTest::keyClick(v.view.get(), Qt::Key_F1);
    EXPECT_EQ(v.view->Readout().Session().mode, ScreenMode::Menu) << "a prepared view takes no input";

    // At the size it was prepared for, the picture is the prepared buffer,
    // shown without drawing it again.
    const int prepared = v.view->Readout().WholeScreenDraws();
    const QImage picture = v.view->grab().toImage();
    EXPECT_EQ(v.view->Readout().WholeScreenDraws(), prepared) << "the prepared Menu was drawn again";
    EXPECT_EQ(PixelAt(picture, 2, 350), Colour(RGB(248, 244, 202)));
    EXPECT_TRUE(picture.convertToFormat(plain.format()) == plain) << "the picture differs from the first paint";
    EXPECT_TRUE(v.view->Readout().BackBuffer() == plain);
    EXPECT_TRUE(v.sounds.calls.empty());

    // The game's own first paint draws the screen and starts the introduction.
    EXPECT_TRUE(v.view->Begin()) << "the release fixes the size";
    EXPECT_EQ(v.view->Readout().WholeScreenDraws(), prepared + 1);
    EXPECT_TRUE(v.view->Readout().BackBuffer() == plain);
    EXPECT_EQ(v.sounds.calls, std::vector<CRecordingSoundPlayer::Call>{introduction});
    EXPECT_TRUE(SamePages(v.view->Readout().ScreenPages(), pages))
        << "the Instructions were not paginated for the game";
    QTest::keyClick(v.view.get(), Qt::Key_F1);
    EXPECT_EQ(v.view->Readout().Session().mode, ScreenMode::Instructions);
}

// Drawn ahead on a thread while the window is shown (as on Wayland): taken
// as the prepared picture when the view gets the size it was drawn for, the
// same pixels, face and layout as a view that never drew ahead; the game
// begins at the release as after any picture.
TEST(EarlyPicture, DrawnAheadForTheSizeGivenIsThePreparedPicture)
{
    QImage plain;
    CPageBuffer pages;
    std::string face;
    Rect firstOval;
    {
        CHeldView unheld(1000, 700);
        unheld.view->Begin();
        plain = unheld.view->Readout().BackBuffer().copy();
        pages = unheld.view->Readout().ScreenPages();
        face = unheld.view->Readout().SessionFont().sessionFaceName;
        firstOval = unheld.view->Readout().Layout().categoryOvals[0];
    }

    // As on Wayland: drawn ahead, shown, prepared, then exposed.
    CHeldView v(1000, 700, false);
    const uchar* heldBuffer = v.view->Readout().BackBuffer().constBits();
    v.view->DrawPicture(QSize(1000, 700), CVerbolandiaView::PictureDraw::Ahead);
    v.view->show();
    v.view->DrawPicture(v.view->size());
    v.Show();
    EXPECT_EQ(v.view->Phase(), StartUpPhase::Held);
    EXPECT_NE(v.view->Readout().BackBuffer().constBits(), heldBuffer) << "the Menu drawn ahead was not taken";
    EXPECT_EQ(v.view->Readout().WholeScreenDraws(), 1);
    ASSERT_TRUE(v.view->Readout().LayoutDone());
    EXPECT_EQ(v.view->Readout().Layout().laidOutRect, (Rect{0, 0, 1000, 700}));
    EXPECT_EQ(v.view->Readout().Layout().categoryOvals[0], firstOval);
    EXPECT_EQ(v.view->Readout().SessionFont().sessionFaceName, face);
    EXPECT_TRUE(v.view->Readout().BackBuffer() == plain) << "the Menu drawn ahead differs from the first paint";
    EXPECT_TRUE(v.sounds.calls.empty());

    const QImage picture = v.view->grab().toImage();
    EXPECT_EQ(v.view->Readout().WholeScreenDraws(), 1) << "the Menu drawn ahead was drawn again for the picture";
    EXPECT_TRUE(picture.convertToFormat(plain.format()) == plain);

    EXPECT_TRUE(v.view->Begin());
    EXPECT_TRUE(v.view->Readout().BackBuffer() == plain);
    EXPECT_EQ(v.sounds.calls, std::vector<CRecordingSoundPlayer::Call>{introduction});
    EXPECT_TRUE(SamePages(v.view->Readout().ScreenPages(), pages));
    QTest::mouseClick(v.view.get(), Qt::LeftButton, Qt::NoModifier, FillPoint(firstOval));
    EXPECT_EQ(v.view->Readout().Session().mode, ScreenMode::Play);
}

// Drawn ahead for a size the window system did not give, or one the rules
// refuse: nothing of it is taken, and the view lays the Menu out for the size
// it has, as if nothing had been drawn ahead.
TEST(EarlyPicture, DrawnAheadForAnotherSizeIsLeft)
{
    QImage plain;
    {
        CHeldView unheld(1000, 700);
        unheld.view->Begin();
        plain = unheld.view->Readout().BackBuffer().copy();
    }
    for (const QSize ahead : {QSize(1100, 720), QSize(700, 500)}) {
        SCOPED_TRACE(QString("drawn ahead at %1 x %2").arg(ahead.width()).arg(ahead.height()).toStdString());
        CHeldView v(1000, 700, false);
        v.view->DrawPicture(ahead, CVerbolandiaView::PictureDraw::Ahead);
        v.view->show();
        v.view->DrawPicture(v.view->size());
        v.Show();
        // The thread drew no random number: the face's order was drawn once, here.
        EXPECT_EQ(v.drawsElsewhere, 0);
        ASSERT_TRUE(v.view->Readout().LayoutDone());
        EXPECT_EQ(v.view->Readout().Layout().laidOutRect, (Rect{0, 0, 1000, 700}));
        EXPECT_TRUE(v.view->Readout().BackBuffer() == plain) << "the picture is not the Menu at the view's size";
        EXPECT_TRUE(v.view->Begin());
        EXPECT_TRUE(v.view->Readout().BackBuffer() == plain);
        EXPECT_EQ(v.host.endCount, 0);
    }
}

// Prepared at a size the window system then changes: the picture, and the
// game after it, are laid out for the size they find, as a view never
// prepared would be, and the game goes on.
TEST(EarlyPicture, PreparedAtAnotherSizeIsLaidOutAnewForThePicture)
{
    QImage plain;
    Rect firstOval;
    {
        CHeldView unheld(950, 680);
        unheld.view->Begin();
        plain = unheld.view->Readout().BackBuffer().copy();
        firstOval = unheld.view->Readout().Layout().categoryOvals[0];
    }

    CHeldView v(1000, 700);
    v.view->DrawPicture(v.view->size());
    ASSERT_EQ(v.view->Readout().Layout().laidOutRect, (Rect{0, 0, 1000, 700}));
    v.view->resize(950, 680);
    v.DrawEarly();
    EXPECT_EQ(v.view->Readout().Layout().laidOutRect, (Rect{0, 0, 950, 680}));
    EXPECT_TRUE(v.view->Readout().BackBuffer() == plain) << "the picture is not the Menu at the new size";
    EXPECT_TRUE(v.sounds.calls.empty());

    EXPECT_TRUE(v.view->Begin());
    EXPECT_EQ(v.host.endCount, 0);
    EXPECT_EQ(v.view->Readout().Layout().categoryOvals[0], firstOval);
    EXPECT_TRUE(v.view->Readout().BackBuffer() == plain);
    EXPECT_EQ(v.sounds.calls, std::vector<CRecordingSoundPlayer::Call>{introduction});
}

// The session font is chosen once per run: pictures laid out at one size
// and another before the game begins, and the game's own first paint at a
// third, draw the face's random order once and keep the face first chosen,
// made at the heights of the size laid out last.
TEST(EarlyPicture, ThePicturesAndTheGameShareOneChoiceOfTheFont)
{
    CHeldView v(1000, 700);
    ASSERT_TRUE(v.view->Readout().LayoutDone());
    const int drawn = v.draws;
    ASSERT_GE(drawn, fontFaceCount) << "the picture drew no order of the faces";
    const std::string face = v.view->Readout().SessionFont().sessionFaceName;
    std::vector<std::int32_t> order(std::begin(v.view->Readout().SessionFont().fontOrder),
                                    std::end(v.view->Readout().SessionFont().fontOrder));

    v.view->resize(900, 650);
    v.DrawEarly();
    v.view->resize(1000, 680);
    EXPECT_TRUE(v.view->Begin());
    EXPECT_EQ(v.draws, drawn) << "a layout made again drew new random numbers";
    EXPECT_EQ(v.drawsElsewhere, 0);
    EXPECT_EQ(v.view->Readout().SessionFont().sessionFaceName, face);
    EXPECT_EQ(std::vector<std::int32_t>(std::begin(v.view->Readout().SessionFont().fontOrder),
                                        std::end(v.view->Readout().SessionFont().fontOrder)),
              order);
    // At the heights of the last size: H / 14 or H / 17 of 680.
    const int first = v.view->Readout().SessionFont().fontOrder[0];
    EXPECT_EQ(v.view->Readout().SessionFont().fontHeights[first], first < fontFaceCount - 3 ? 48 : 40);

    // The first category's draws come after the font's, in the run's order.
    QTest::mouseClick(v.view.get(), Qt::LeftButton, Qt::NoModifier,
                      FillPoint(v.view->Readout().Layout().categoryOvals[0]));
    EXPECT_EQ(v.view->Readout().Session().mode, ScreenMode::Play);
    EXPECT_GT(v.draws, drawn);
}

} // namespace
