// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewHarness.h"

#include "game/ShuffledOrder.h"
#include "game/SoundIds.h"
#include "platform/FrameImage.h"
#include "screens/MenuScreen.h"

#include <gtest/gtest.h>

#include <QBackingStore>

#include <malloc.h>

#include <atomic>
#include <iterator>
#include <thread>
#include <vector>

#include <ostream>
#include <set>
#include <tuple>

namespace {

const char* const abortText =
    "Program Abort: This game needs a minimum screen width of 800 and a minimum screen height of 600.";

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
        EXPECT_EQ(h.Layout().layoutDone, 1);
        EXPECT_TRUE(h.host.messages.empty());
        EXPECT_EQ(h.host.endCount, 0);
        EXPECT_EQ(h.Pixel(2, height / 2), Colour(RGB(248, 244, 202)));
    } else {
        EXPECT_EQ(h.Layout().layoutDone, 0);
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
    ASSERT_EQ(h.Layout().layoutDone, 1);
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
    EXPECT_EQ(h.Session().mode, Menu) << "an ending view takes no input";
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
    ASSERT_EQ(h.Layout().layoutDone, 1);
    h.view->hide();
    QApplication::processEvents();
    h.view->OnKeyDown(0x70, 1, 0); // F1: the Instructions, drawn into the buffer unseen
    ASSERT_EQ(h.Session().mode, Instructions);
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

TEST(MenuScreenPixels, ShowAnIvoryPageWithTheSixCategoryColours)
{
    CViewHarness h(1000, 700);
    ASSERT_EQ(h.Session().mode, Menu);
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
    return {oval.left + w / 4, oval.top + hgt / 3, oval.right - w / 4, oval.bottom - hgt / 3};
}

void PlayWholeCategory(CViewHarness& h, int k)
{
    const QPoint p = FillPoint(h.Layout().categoryOvals[k]);
    h.Click(p.x(), p.y());
    ASSERT_EQ(h.Session().mode, Play);
    for (int word = 0; word < 5; ++word) {
        const QPoint q = FillPoint(h.Layout().choiceOvals[h.Session().CorrectPosition()]);
        h.Click(q.x(), q.y());
    }
    ASSERT_EQ(h.Session().mode, Menu);
}

TEST(MenuScreenPixels, APlayedCategoryKeepsItsOvalButLosesItsName)
{
    CViewHarness h(1000, 700);
    const Rect area = NameArea(h.Layout().categoryOvals[3]);
    const QColor lime = Colour(categoryOvalColours[3]);
    EXPECT_GT(PixelsUnlike(h, area, lime), 20) << "the name is written there";
    const int titleInk = TitleInk(h);
    EXPECT_GT(titleInk, 20);
    PlayWholeCategory(h, 3);
    EXPECT_EQ(PixelsUnlike(h, area, lime), 0);
    EXPECT_EQ(TitleInk(h), titleInk) << "the title is black after the Play screen too";
    const Rect other = NameArea(h.Layout().categoryOvals[4]);
    EXPECT_GT(PixelsUnlike(h, other, Colour(categoryOvalColours[4])), 20);
}

// The score line is the only text in its colour below the ovals: its width
// and centre tell which line was drawn.
struct Span {
    int left = 1 << 30, right = -1;
};

Span ScoreLinePixels(const CViewHarness& h)
{
    Span span;
    const QImage& image = h.view->Readout().BackBuffer();
    for (int y = h.Layout().categoryOvals[5].bottom + 1; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = h.Pixel(x, y);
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
        EXPECT_NEAR(ink.right - ink.left + 1, inked, 6) << line;
        EXPECT_NEAR((ink.left + ink.right) / 2, 500 - (full - inked) / 2, 4) << line;
    };
    const Span start = ScoreLinePixels(h);
    ASSERT_GE(start.right, 0);
    expectDrawn(start, BuildScoreLine(0, 0, 0));

    PlayWholeCategory(h, 0);
    const Span after = ScoreLinePixels(h);
    ASSERT_GT(after.right - after.left, start.right - start.left + 50) << "the average has joined the line";
    expectDrawn(after, BuildScoreLine(h.Session()));
}

TEST(PlayScreenPixels, ShowABlackPageWithFourDistinctPlayColoursInColourOrder)
{
    CViewHarness h(1000, 700);
    const QPoint c = FillPoint(h.Layout().categoryOvals[1]);
    h.Click(c.x(), c.y());
    ASSERT_EQ(h.Session().mode, Play);

    EXPECT_EQ(h.Pixel(5, 690), QColor(Qt::black));
    EXPECT_EQ(h.Pixel(500, 300), QColor(Qt::black));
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
    EXPECT_EQ(colours.size(), 4u);

    // The words are dark blue; the header is yellow and cyan.
    auto countNear = [&](const Rect& r, QColor want) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x) {
                const QColor p = h.Pixel(x, y);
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
    ASSERT_EQ(h.Session().mode, Play);
    const QImage before = h.view->Readout().BackBuffer().copy();
    const auto calls = h.sounds.calls;
    h.view->OnFileNew();
    h.view->repaint();
    EXPECT_EQ(h.view->Readout().BackBuffer(), before);
    EXPECT_EQ(h.sounds.calls, calls);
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
    ASSERT_EQ(h.Session().mode, Instructions);
    drawTwice("Instructions", Lands::InTheBackBuffer);
    h.Key(Qt::Key_End);
    const QPoint c = FillPoint(h.Layout().categoryOvals[4]);
    h.Click(c.x(), c.y());
    ASSERT_EQ(h.Session().mode, Play);
    drawTwice("Play screen", Lands::OnTheSurface);
}

// The label and the category name are drawn again over themselves, so only
// the header band may change, and the number's box must.
TEST(PlayScreenPixels, WrongAnswerRedrawsOnlyTheHeader)
{
    CViewHarness h(1000, 700);
    const QPoint c = FillPoint(h.Layout().categoryOvals[0]);
    h.Click(c.x(), c.y());
    const QImage before = h.view->Readout().BackBuffer().copy();
    const int wrong = (h.Session().CorrectPosition() + 1) % 3;
    const QPoint w = FillPoint(h.Layout().choiceOvals[wrong]);
    h.Click(w.x(), w.y());
    ASSERT_EQ(h.Session().pointsOnOffer, 2);

    const QImage& after = h.view->Readout().BackBuffer();
    const Rect box = h.Layout().pointsValueBox;
    const int headerBottom = h.Layout().pointsValueBox.bottom;
    int changedInside = 0, changedOutside = 0;
    const qreal ratio = after.devicePixelRatio();
    for (int py = 0; py < after.height(); ++py)
        for (int px = 0; px < after.width(); ++px) {
            const bool differs = after.pixel(px, py) != before.pixel(px, py);
            const int x = static_cast<int>(px / ratio);
            const int y = static_cast<int>(py / ratio);
            if (x >= box.left && x < box.right && y >= box.top && y < box.bottom)
                changedInside += differs;
            else if (y > headerBottom)
                changedOutside += differs;
        }
    EXPECT_GT(changedInside, 0);
    EXPECT_EQ(changedOutside, 0);
}

} // namespace

namespace {

// Looks at the picture at the moment a sound starts.
class CSnapshotPlayer final : public ISoundPlayer {
public:
    void StartSound(int number) override { Snap(number); }
    void PlaySoundAndWait(int number) override { Snap(number); }

    const CVerbolandiaView* view = nullptr;
    std::vector<std::pair<int, QImage>> shots;

private:
    void Snap(int number) { shots.emplace_back(number, view ? view->Readout().BackBuffer().copy() : QImage()); }
};

QColor At(const QImage& image, QPoint p) { return PixelAt(image, p.x(), p.y()); }

TEST(SoundTiming, IntroductionStartsOnceTheMenuIsDrawnAndAWordBeforeItsOvals)
{
    CRecordingHost host;
    CSnapshotPlayer sounds;
    CVerbolandiaView view(sounds);
    host.Attach(view);
    sounds.view = &view;
    view.resize(1000, 700);
    view.show();
    (void)QTest::qWaitForWindowExposed(&view);
    if (!view.Readout().LayoutDone())
        view.repaint();
    ASSERT_EQ(sounds.shots.size(), 1u);
    ASSERT_EQ(sounds.shots[0].first, 101);
    const CScreenLayout& layout = view.Readout().Layout();
    EXPECT_EQ(At(sounds.shots[0].second, QPoint(500, 150)), Colour(RGB(248, 244, 202)));
    EXPECT_EQ(At(sounds.shots[0].second, FillPoint(layout.categoryOvals[5])), Colour(categoryOvalColours[5]));

    const QPoint c = FillPoint(layout.categoryOvals[0]);
    QTest::mouseClick(&view, Qt::LeftButton, Qt::NoModifier, c);
    ASSERT_EQ(sounds.shots.size(), 2u);
    ASSERT_EQ(sounds.shots[1].first, SOUND_WORD_FIRST + view.Readout().Session().CurrentWordRow());
    const QImage& atWord = sounds.shots[1].second;
    EXPECT_EQ(At(atWord, QPoint(500, 150)), QColor(Qt::black)) << "the Play page is laid";
    EXPECT_EQ(At(atWord, FillPoint(layout.spanishOval)), QColor(Qt::black)) << "no oval yet";
    EXPECT_EQ(At(atWord, FillPoint(layout.choiceOvals[2])), QColor(Qt::black)) << "no oval yet";
    int headerInk = 0;
    for (int x = layout.pointsLabelBox.left; x < layout.pointsLabelBox.right; ++x)
        for (int y = layout.pointsLabelBox.top; y < layout.pointsLabelBox.bottom; ++y)
            headerInk += At(atWord, QPoint(x, y)) != QColor(Qt::black);
    EXPECT_GT(headerInk, 20) << "the header comes first";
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

namespace {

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
    ASSERT_EQ(h.Session().mode, Play);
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

// Every paint copies the whole back buffer into the window's own buffer;
// placed where that copy stalls, each frame costs several times its draw.
// The view sits in its window as it does in the frame, below a menu bar.
TEST(ViewPaint, TheBackBufferLiesWhereTheCopyToTheWindowRunsAtFullSpeed)
{
    // Images from the heap, as in a program that has freed its first large
    // image (the allocator then raises its threshold for mapping memory):
    // two of one size made one after the other lie 16 bytes apart.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024 * 1024);
    struct Case {
        int width, height, top;
    };
    for (const Case c : {Case{1000, 700, 0}, Case{1920, 1080, 0}, Case{1920, 1080, 23}, Case{1283, 811, 31}}) {
        CRecordingHost host;
        CRecordingSoundPlayer sounds;
        QWidget window;
        window.resize(c.width, c.height + c.top);
        auto* view = new CVerbolandiaView(sounds, &window);
        host.Attach(*view);
        view->setGeometry(0, c.top, c.width, c.height);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        view->repaint();
        view->repaint();
        ASSERT_TRUE(view->Readout().LayoutDone()) << c.width << " x " << c.height;

        QBackingStore* store = window.backingStore();
        ASSERT_NE(store, nullptr);
        ASSERT_EQ(store->paintDevice()->devType(), QInternal::Image);
        const auto& target = *static_cast<const QImage*>(store->paintDevice());
        const qreal ratio = view->devicePixelRatioF();
        const auto row = static_cast<int>(c.top * ratio);
        ASSERT_LT(row, target.height());
        EXPECT_FALSE(FrameCopyWouldStall(PageOffsetOf(view->Readout().BackBuffer().constBits()),
                                         PageOffsetOf(target.constScanLine(row))))
            << c.width << " x " << c.height << " at " << c.top;
    }
}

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
        view = std::make_unique<CVerbolandiaView>(sounds);
        host.Attach(*view);
        view->HoldFirstPaint();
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
        unheld.view->ReleaseFirstPaint();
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
    EXPECT_EQ(v.view->Readout().Session().mode, Menu);

    v.view->ReleaseFirstPaint();
    EXPECT_TRUE(v.view->Readout().BackBuffer() == plain);
    EXPECT_EQ(v.sounds.calls, std::vector<CRecordingSoundPlayer::Call>{introduction});
    EXPECT_EQ(v.host.endCount, 0);
    // The picture needed only the Menu; the game has the Instructions' pages.
    EXPECT_TRUE(SamePages(v.view->Readout().ScreenPages(), pages))
        << "the Instructions were not paginated for the game";
    QTest::mouseClick(v.view.get(), Qt::LeftButton, Qt::NoModifier, FillPoint(first));
    EXPECT_EQ(v.view->Readout().Session().mode, Play);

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
    v.view->ReleaseFirstPaint();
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

    v.view->ReleaseFirstPaint();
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
        unheld.view->ReleaseFirstPaint();
        plain = unheld.view->Readout().BackBuffer().copy();
        pages = unheld.view->Readout().ScreenPages();
    }
    ASSERT_GT(pages.pageCount, 1);

    CHeldView v(1000, 700);
    v.view->PreparePicture();
    EXPECT_EQ(v.view->Phase(), StartUpPhase::Held);
    EXPECT_TRUE(v.view->Readout().LayoutDone()) << "the cold work is done at once";
    EXPECT_TRUE(v.sounds.calls.empty());
    QTest::keyClick(v.view.get(), Qt::Key_F1);
    EXPECT_EQ(v.view->Readout().Session().mode, Menu) << "a prepared view takes no input";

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
    EXPECT_TRUE(v.view->ReleaseFirstPaint()) << "the release fixes the size";
    EXPECT_EQ(v.view->Readout().WholeScreenDraws(), prepared + 1);
    EXPECT_TRUE(v.view->Readout().BackBuffer() == plain);
    EXPECT_EQ(v.sounds.calls, std::vector<CRecordingSoundPlayer::Call>{introduction});
    EXPECT_TRUE(SamePages(v.view->Readout().ScreenPages(), pages))
        << "the Instructions were not paginated for the game";
    QTest::keyClick(v.view.get(), Qt::Key_F1);
    EXPECT_EQ(v.view->Readout().Session().mode, Instructions);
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
        unheld.view->ReleaseFirstPaint();
        plain = unheld.view->Readout().BackBuffer().copy();
        pages = unheld.view->Readout().ScreenPages();
        face = unheld.view->Readout().SessionFont().sessionFaceName;
        firstOval = unheld.view->Readout().Layout().categoryOvals[0];
    }

    // As on Wayland: drawn ahead, shown, prepared, then exposed.
    CHeldView v(1000, 700, false);
    const uchar* heldBuffer = v.view->Readout().BackBuffer().constBits();
    v.view->DrawMenuAhead(QSize(1000, 700));
    v.view->show();
    v.view->PreparePicture();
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

    EXPECT_TRUE(v.view->ReleaseFirstPaint());
    EXPECT_TRUE(v.view->Readout().BackBuffer() == plain);
    EXPECT_EQ(v.sounds.calls, std::vector<CRecordingSoundPlayer::Call>{introduction});
    EXPECT_TRUE(SamePages(v.view->Readout().ScreenPages(), pages));
    QTest::mouseClick(v.view.get(), Qt::LeftButton, Qt::NoModifier, FillPoint(firstOval));
    EXPECT_EQ(v.view->Readout().Session().mode, Play);
}

// Drawn ahead for a size the window system did not give, or one the rules
// refuse: nothing of it is taken, and the view lays the Menu out for the size
// it has, as if nothing had been drawn ahead.
TEST(EarlyPicture, DrawnAheadForAnotherSizeIsLeft)
{
    QImage plain;
    {
        CHeldView unheld(1000, 700);
        unheld.view->ReleaseFirstPaint();
        plain = unheld.view->Readout().BackBuffer().copy();
    }
    for (const QSize ahead : {QSize(1100, 720), QSize(700, 500)}) {
        SCOPED_TRACE(QString("drawn ahead at %1 x %2").arg(ahead.width()).arg(ahead.height()).toStdString());
        CHeldView v(1000, 700, false);
        v.view->DrawMenuAhead(ahead);
        v.view->show();
        v.view->PreparePicture();
        v.Show();
        // The thread drew no random number: the face's order was drawn once, here.
        EXPECT_EQ(v.drawsElsewhere, 0);
        ASSERT_TRUE(v.view->Readout().LayoutDone());
        EXPECT_EQ(v.view->Readout().Layout().laidOutRect, (Rect{0, 0, 1000, 700}));
        EXPECT_TRUE(v.view->Readout().BackBuffer() == plain) << "the picture is not the Menu at the view's size";
        EXPECT_TRUE(v.view->ReleaseFirstPaint());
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
        unheld.view->ReleaseFirstPaint();
        plain = unheld.view->Readout().BackBuffer().copy();
        firstOval = unheld.view->Readout().Layout().categoryOvals[0];
    }

    CHeldView v(1000, 700);
    v.view->PreparePicture();
    ASSERT_EQ(v.view->Readout().Layout().laidOutRect, (Rect{0, 0, 1000, 700}));
    v.view->resize(950, 680);
    v.DrawEarly();
    EXPECT_EQ(v.view->Readout().Layout().laidOutRect, (Rect{0, 0, 950, 680}));
    EXPECT_TRUE(v.view->Readout().BackBuffer() == plain) << "the picture is not the Menu at the new size";
    EXPECT_TRUE(v.sounds.calls.empty());

    EXPECT_TRUE(v.view->ReleaseFirstPaint());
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
    EXPECT_TRUE(v.view->ReleaseFirstPaint());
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
    EXPECT_EQ(v.view->Readout().Session().mode, Play);
    EXPECT_GT(v.draws, drawn);
}

} // namespace
