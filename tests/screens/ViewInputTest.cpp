// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewHarness.h"

#include "game/SoundIds.h"
#include "game/WordTable.h"

#include <QKeyEvent>
#include <QObject>

#include <gtest/gtest.h>

#include <iterator>
#include <ostream>

using namespace verbolandia;

namespace {

using Call = CRecordingSoundPlayer::Call;
using Mode = CRecordingSoundPlayer::Mode;

// Drives the view with simulated mouse and key input and checks how it responds on the Menu, Play
// and Instructions screens. Each test builds its own 1000 by 700 harness, so no game state passes
// from one test to the next. Tests reach a screen with ordinary presses, take their targets from
// the layout and the session's correct position, and then compare session values, the log of sound
// calls and sometimes the back buffer. The log grows from construction on, so it is cleared, or
// its length noted, before the press being measured. Word sounds run in blocks of five per
// category: category 2, row 3 is SOUND_WORD_FIRST + 13.
int WordSound(const CGameSession& s) { return SOUND_WORD_FIRST + 5 * s.category + s.CurrentWordRow(); }

// Where on a category oval's rectangle a press lands, and whether it chooses.
struct CategoryPress {
    const char* where;
    int dx, dy; // offsets from the named corner or edge point
    // Only the axis named by the anchor is pinned to an edge; the other starts at the rectangle's
    // centre, except for the corner, which pins both.
    int anchor; // 0 left edge, 1 right edge, 2 top edge, 3 bottom edge, 4 top-left corner
    bool chooses;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the same
// namespace as the struct. Without it a failing case would be shown as raw bytes.
void PrintTo(const CategoryPress& p, std::ostream* os) { *os << p.where; }

// Adds the offsets to the anchor point. With anchor 1 and dx 1 the result is one pixel right of
// r.right at mid-height, the nearest column that must miss.
QPoint PressPoint(const Rect& r, const CategoryPress& p)
{
    switch (p.anchor) {
    case 0: return {r.left + p.dx, CentreY(r) + p.dy};
    case 1: return {r.right + p.dx, CentreY(r) + p.dy};
    case 2: return {CentreX(r) + p.dx, r.top + p.dy};
    case 3: return {CentreX(r) + p.dx, r.bottom + p.dy};
    default: return {r.left + p.dx, r.top + p.dy};
    }
}

// The parameter pairs a category index with a press, so the same geometry is tried on several
// ovals.
class CategoryOvalEdges : public ::testing::TestWithParam<std::tuple<int, CategoryPress>> {};

TEST_P(CategoryOvalEdges, IncludeTheBoundingRectangleEdges)
{
    const auto& [k, press] = GetParam();
    CViewHarness h(1000, 700);
    const QPoint p = PressPoint(h.Layout().categoryOvals[k], press);
    h.Click(p.x(), p.y());
    if (press.chooses) {
        // The category is checked as well as the mode, because a press that opened a neighbouring
        // category would also lead to Play.
        EXPECT_EQ(h.Session().mode, ScreenMode::Play) << press.where;
        EXPECT_EQ(h.Session().category, k) << press.where;
    } else {
        EXPECT_EQ(h.Session().mode, ScreenMode::Menu) << press.where;
    }
}

// Combine crosses 3 categories with 9 presses, giving 27 cases. Each edge comes as a pair, the
// edge itself and the pixel just beyond it, which fixes the bounds as inclusive on all four sides.
// The corner press shows that the rectangle decides and not the drawn ellipse, which does not
// reach its corners.
INSTANTIATE_TEST_SUITE_P(Presses, CategoryOvalEdges,
                         ::testing::Combine(::testing::Values(0, 3, 5),
                                            ::testing::Values(CategoryPress{"left edge", 0, 0, 0, true},
                                                              CategoryPress{"left of it", -1, 0, 0, false},
                                                              CategoryPress{"right edge", 0, 0, 1, true},
                                                              CategoryPress{"right of it", 1, 0, 1, false},
                                                              CategoryPress{"top edge", 0, 0, 2, true},
                                                              CategoryPress{"above it", 0, -1, 2, false},
                                                              CategoryPress{"bottom edge", 0, 0, 3, true},
                                                              CategoryPress{"below it", 0, 1, 3, false},
                                                              CategoryPress{"ivory corner", 1, 1, 4, true})));

TEST(MenuInput, PlayedCategoriesAndEmptyPageDoNothing)
{
    CViewHarness h(1000, 700);
    h.Click(500, 300); // between the columns
    h.Click(5, 5);
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
    // The bottom left corner of the rectangle is enough to choose the category, by the same
    // inclusive rule as above.
    h.Click(h.Layout().categoryOvals[4].left, h.Layout().categoryOvals[4].bottom);
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    for (int word = 0; word < 5; ++word) {
        // The correct position is read again for each word, since the answer may move to another
        // oval when the word changes.
        const QPoint q = FillPoint(h.Layout().choiceOvals[h.Session().CorrectPosition()]);
        h.Click(q.x(), q.y());
    }
    ASSERT_EQ(h.Session().mode, ScreenMode::Menu);
    // Comparing the length of the log is enough to show that the press on the finished category is
    // silent; the earlier sounds can stay in it.
    const size_t calls = h.sounds.calls.size();
    const QPoint again = FillPoint(h.Layout().categoryOvals[4]);
    h.Click(again.x(), again.y());
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
    EXPECT_EQ(h.sounds.calls.size(), calls);
}

// Presses on the Play screen, relative to the correct and a wrong choice.
enum class Target {
    // PrintTo uses these values as indexes into its texts, so a new target needs a text at the
    // same place.
    CorrectTopLeft,
    CorrectBottomRight,
    CorrectTopRight,
    WrongFill,
    WrongCorner,
    GapBelowFirst,
    Spanish,
    SpanishEdge,
    Header,
    CategoryName,
    // Must stay the last enumerator: the size check in PrintTo takes the number of targets from
    // it.
    RightButtonOnWrong
};
// Nothing must stay last for the same reason as the last target.
enum class Outcome { Right, Wrong, Repeat, Nothing };

struct PlayPress {
    Target target;
    Outcome outcome;
};

void PrintTo(const PlayPress& c, std::ostream* os)
{
    static const char* const targets[] = {"correct top left", "correct bottom right", "correct top right",
                                          "wrong fill",       "wrong corner",         "gap below the first",
                                          "Spanish",          "Spanish edge",         "header",
                                          "category name",    "right button on wrong"};
    static const char* const outcomes[] = {"right", "wrong", "repeat", "nothing"};
    // These compare sizes only. The order of the texts has to be kept in step with the enumerators
    // by hand.
    static_assert(std::size(targets) == static_cast<std::size_t>(Target::RightButtonOnWrong) + 1);
    static_assert(std::size(outcomes) == static_cast<std::size_t>(Outcome::Nothing) + 1);
    *os << targets[static_cast<int>(c.target)] << " is " << outcomes[static_cast<int>(c.outcome)];
}

class PlayPresses : public ::testing::TestWithParam<PlayPress> {};

// Presses once on a fresh first word with 4 points on offer, then checks the points or score and
// the sounds that go with the expected outcome.
TEST_P(PlayPresses, AreJudgedByRectangleForTheRightAnswerAndByPixelForWrongOnes)
{
    const PlayPress& c = GetParam();
    CViewHarness h(1000, 700);
    h.Click(CentreX(h.Layout().categoryOvals[2]), CentreY(h.Layout().categoryOvals[2]));
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    const CScreenLayout& L = h.Layout();
    const int correct = h.Session().CorrectPosition();
    const Rect right = L.choiceOvals[correct];
    // The next position, wrapping round: if the correct one is 2, the wrong one is 0.
    const Rect wrong = L.choiceOvals[(correct + 1) % 3];
    // Taken before the press, because WordSound follows the current word and a right answer moves
    // on to the next one.
    const int wordSound = WordSound(h.Session());
    const int stepBefore = h.Session().wordStep;

    QPoint at;
    Qt::MouseButton button = Qt::LeftButton;
    switch (c.target) {
    case Target::CorrectTopLeft: at = {right.left, right.top}; break;
    case Target::CorrectBottomRight: at = {right.right, right.bottom}; break;
    // One pixel in from the corner on both axes, so still inside the rectangle although the
    // ellipse does not cover it.
    case Target::CorrectTopRight: at = {right.right - 1, right.top + 1}; break;
    case Target::WrongFill: at = FillPoint(wrong); break;
    // Inside the wrong oval's rectangle but off the ellipse. A right answer would count here; a
    // wrong one must not.
    case Target::WrongCorner: at = {wrong.left + 4, wrong.top + 4}; break;
    case Target::GapBelowFirst:
        // Halfway between the bottom of the first oval and the top of the second, so in neither
        // rectangle.
        at = {CentreX(L.choiceOvals[0]), (L.choiceOvals[0].bottom + L.choiceOvals[1].top) / 2};
        break;
    case Target::Spanish: at = FillPoint(L.spanishOval); break;
    case Target::SpanishEdge: at = {L.spanishOval.left, L.spanishOval.top}; break;
    case Target::Header: at = {CentreX(L.pointsLabelBox), CentreY(L.pointsLabelBox)}; break;
    case Target::CategoryName: at = {500, CentreY(L.categoryNameBox)}; break;
    case Target::RightButtonOnWrong:
        at = FillPoint(wrong);
        // Same point as WrongFill, so the button is the only difference between a wrong answer and
        // no effect.
        button = Qt::RightButton;
        break;
    }
    // Leaves WrongCorner and GapBelowFirst, the two cases that count for nothing because of the
    // pixel's colour. If a layout change put them on a coloured pixel, the case would no longer
    // test that rule, so it stops here.
    if (c.outcome == Outcome::Nothing && c.target != Target::Header && c.target != Target::CategoryName &&
        c.target != Target::RightButtonOnWrong) {
        ASSERT_EQ(h.Pixel(at.x(), at.y()), QColor(Qt::black)) << "the press must land on black";
    }

    // Drops the introduction and the sound of the first word, both logged on the way to this
    // screen.
    h.sounds.calls.clear();
    h.Click(at.x(), at.y(), button);

    switch (c.outcome) {
    case Outcome::Right:
        // A right answer at the first attempt earns the full 4 points.
        EXPECT_EQ(h.Session().totalScore, 4);
        EXPECT_EQ(h.Session().wordStep, stepBefore + 1);
        // Fatal, because the next two lines index the log.
        ASSERT_EQ(h.sounds.calls.size(), 2u);
        EXPECT_EQ(h.sounds.calls[0], (Call{SOUND_BEEP, Mode::Wait}));
        // WordSound now refers to the new word. The beep is waited for first; the word that
        // follows is only started.
        EXPECT_EQ(h.sounds.calls[1], (Call{WordSound(h.Session()), Mode::Start}));
        break;
    case Outcome::Wrong:
        // One wrong answer halves the 4 points on offer to 2.
        EXPECT_EQ(h.Session().pointsOnOffer, 2);
        EXPECT_EQ(h.sounds.calls, (std::vector<Call>{{SOUND_WRONG, Mode::Wait}}));
        break;
    case Outcome::Repeat:
        EXPECT_EQ(h.Session().pointsOnOffer, 4);
        // Compared with the sound noted before the press. Hearing the word again costs no points.
        EXPECT_EQ(h.sounds.calls, (std::vector<Call>{{wordSound, Mode::Wait}}));
        break;
    case Outcome::Nothing:
        EXPECT_EQ(h.Session().pointsOnOffer, 4);
        EXPECT_EQ(h.Session().wordStep, stepBefore);
        EXPECT_TRUE(h.sounds.calls.empty());
        break;
    }
}

// The corners of the right answer and of the Spanish oval count, while the corner of a wrong
// answer does not: those two go by rectangle, a wrong answer by the coloured pixel.
INSTANTIATE_TEST_SUITE_P(Presses, PlayPresses,
                         ::testing::Values(PlayPress{Target::CorrectTopLeft, Outcome::Right},
                                           PlayPress{Target::CorrectBottomRight, Outcome::Right},
                                           PlayPress{Target::CorrectTopRight, Outcome::Right},
                                           PlayPress{Target::WrongFill, Outcome::Wrong},
                                           PlayPress{Target::WrongCorner, Outcome::Nothing},
                                           PlayPress{Target::GapBelowFirst, Outcome::Nothing},
                                           PlayPress{Target::Spanish, Outcome::Repeat},
                                           PlayPress{Target::SpanishEdge, Outcome::Repeat},
                                           PlayPress{Target::Header, Outcome::Nothing},
                                           PlayPress{Target::CategoryName, Outcome::Nothing},
                                           PlayPress{Target::RightButtonOnWrong, Outcome::Nothing}));

// A coloured pixel of a wrong oval's outline on the column's left or right
// edge, for the strict test.
TEST(PlayInput, AColouredPixelOnTheAnswerColumnEdgeIsNotAWrongAnswer)
{
    CViewHarness h(1000, 700);
    h.Click(FillPoint(h.Layout().categoryOvals[5]).x(), FillPoint(h.Layout().categoryOvals[5]).y());
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    const Rect column = h.Layout().AnswerColumn();
    const int correct = h.Session().CorrectPosition();
    // Counts the presses made, so that the test cannot pass by finding nothing to press.
    int tested = 0;
    for (int p = 0; p < 3; ++p) {
        if (p == correct)
            continue;
        const Rect oval = h.Layout().choiceOvals[p];
        // Tries both edges of both wrong ovals and presses the first coloured pixel found on each,
        // so at most four presses are made. Black pixels are skipped because they would be ignored
        // anyway and prove nothing about the edge.
        for (int edgeX : {column.left, column.right}) {
            for (int y = oval.top; y <= oval.bottom; ++y) {
                if (h.Pixel(edgeX, y) == QColor(Qt::black))
                    continue;
                h.Click(edgeX, y);
                ++tested;
                break;
            }
        }
    }
    ASSERT_GT(tested, 0) << "the outline must reach the column's edge";
    EXPECT_EQ(h.Session().pointsOnOffer, 4);
    // The count is used as a truth value: a single SOUND_WRONG in the log fails the test.
    EXPECT_FALSE(std::count(h.sounds.calls.begin(), h.sounds.calls.end(), Call{SOUND_WRONG, Mode::Wait}));

    // One pixel inside, the same outline is a wrong answer.
    const Rect oval = h.Layout().choiceOvals[(correct + 1) % 3];
    // Same search one column further in. The points going from 4 to 2 afterwards show that the
    // edge column itself was what kept the earlier presses from counting. If no coloured pixel
    // were found, they would stay at 4 and the test would fail.
    for (int y = oval.top + 1; y < oval.bottom; ++y)
        if (h.Pixel(column.left + 1, y) != QColor(Qt::black)) {
            h.Click(column.left + 1, y);
            break;
        }
    EXPECT_EQ(h.Session().pointsOnOffer, 2);
}

// The second press of a fast pair reaches the widget as a double-click event and not as another
// press. If it counted too, the points would be 1 and the wrong sound would be logged twice.
TEST(PlayInput, DoubleClickOnAWrongChoiceCountsOnce)
{
    CViewHarness h(1000, 700);
    h.Click(CentreX(h.Layout().categoryOvals[1]), CentreY(h.Layout().categoryOvals[1]));
    const QPoint w = FillPoint(h.Layout().choiceOvals[(h.Session().CorrectPosition() + 2) % 3]);
    h.sounds.calls.clear();
    // Sent through QTest directly so that the second press can arrive as a double click at the
    // same point.
    QTest::mouseClick(h.view.get(), Qt::LeftButton, Qt::NoModifier, w);
    QTest::mouseDClick(h.view.get(), Qt::LeftButton, Qt::NoModifier, w);
    QTest::mouseRelease(h.view.get(), Qt::LeftButton, Qt::NoModifier, w);
    h.sounds.FinishWaits();
    EXPECT_EQ(h.Session().pointsOnOffer, 2);
    EXPECT_EQ(h.sounds.calls, (std::vector<Call>{{SOUND_WRONG, Mode::Wait}}));
}

TEST(PlayInput, WrongClicksHalveThePointsDownToZeroAndTheSpanishWordNeverDoes)
{
    CViewHarness h(1000, 700);
    h.Click(CentreX(h.Layout().categoryOvals[3]), CentreY(h.Layout().categoryOvals[3]));
    const QPoint w = FillPoint(h.Layout().choiceOvals[(h.Session().CorrectPosition() + 1) % 3]);
    const QPoint s = FillPoint(h.Layout().spanishOval);
    // Integer halving from 4 gives 2, 1 and 0, and a further wrong press leaves 0. The Spanish
    // word is pressed before each wrong answer; if it halved as well, the first round would
    // already show 1.
    const int expected[] = {2, 1, 0, 0};
    for (int points : expected) {
        h.Click(s.x(), s.y());
        h.Click(w.x(), w.y());
        EXPECT_EQ(h.Session().pointsOnOffer, points);
    }
}

TEST(PlayInput, InstructionsIgnoreTheMouse)
{
    CViewHarness h(1000, 700);
    h.Key(Qt::Key_F1);
    ASSERT_EQ(h.Session().mode, ScreenMode::Instructions);
    // A copy with its own pixels. Later drawing on the back buffer cannot change the picture it is
    // compared with.
    const QImage before = h.view->Readout().BackBuffer().copy();
    h.sounds.calls.clear();
    // A place where the Menu has a category oval, so a press handled as if on the Menu would start
    // a game.
    const QPoint p = FillPoint(h.Layout().categoryOvals[0]);
    h.Click(p.x(), p.y());
    EXPECT_EQ(h.Session().mode, ScreenMode::Instructions);
    EXPECT_TRUE(h.sounds.calls.empty());
    EXPECT_EQ(h.view->Readout().BackBuffer(), before);
}

// When expected equals screen, the key must have no effect at all, and the test then checks more
// than the mode.
struct KeyCase {
    const char* name;
    ScreenMode screen;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    ScreenMode expected;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

class KeysOnScreens : public ::testing::TestWithParam<KeyCase> {};

// Expects a fresh harness, which starts on the Menu; that screen therefore needs no press. A
// failed ASSERT leaves only this function, so the calling test runs on after it.
void GoTo(CViewHarness& h, ScreenMode screen)
{
    if (screen == ScreenMode::Instructions)
        h.Key(Qt::Key_F1);
    if (screen == ScreenMode::Play)
        h.Click(CentreX(h.Layout().categoryOvals[0]), CentreY(h.Layout().categoryOvals[0]));
    ASSERT_EQ(h.Session().mode, screen);
}

TEST_P(KeysOnScreens, ActOnlyOnTheirOwnScreen)
{
    const KeyCase& c = GetParam();
    CViewHarness h(1000, 700);
    GoTo(h, c.screen);
    // A copy of the session's values, kept for comparison after the key has acted on the live one.
    const CGameSession before = h.Session();
    const int page = h.View().Readout().CurrentPage();
    // Removes the introduction and any word sound, since none of the keys in the tables may make a
    // sound.
    h.sounds.calls.clear();
    h.Key(c.key, c.modifiers);
    EXPECT_EQ(h.Session().mode, c.expected) << c.name;
    EXPECT_TRUE(h.sounds.calls.empty()) << c.name;
    // An unchanged mode is not proof that the key was ignored: Alt+Page Down could turn a page and
    // still leave the Instructions showing. Page, points and word step are compared for that
    // reason.
    if (c.expected == c.screen) {
        EXPECT_EQ(h.View().Readout().CurrentPage(), page) << c.name;
        EXPECT_EQ(h.Session().pointsOnOffer, before.pointsOnOffer) << c.name;
        EXPECT_EQ(h.Session().wordStep, before.wordStep) << c.name;
    }
}

// Ctrl with F1 and Shift with End act like the bare key, while Alt stops both. Keys that belong to
// another screen are listed with an unchanged screen.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeysOnScreens,
    ::testing::Values(
        KeyCase{"F1 on Menu", ScreenMode::Menu, Qt::Key_F1, Qt::NoModifier, ScreenMode::Instructions},
        KeyCase{"Alt+F1 on Menu", ScreenMode::Menu, Qt::Key_F1, Qt::AltModifier, ScreenMode::Menu},
        KeyCase{"Ctrl+F1 on Menu", ScreenMode::Menu, Qt::Key_F1, Qt::ControlModifier, ScreenMode::Instructions},
        KeyCase{"F1 on Play", ScreenMode::Play, Qt::Key_F1, Qt::NoModifier, ScreenMode::Play},
        KeyCase{"End on Play", ScreenMode::Play, Qt::Key_End, Qt::NoModifier, ScreenMode::Play},
        KeyCase{"Home on Play", ScreenMode::Play, Qt::Key_Home, Qt::NoModifier, ScreenMode::Play},
        KeyCase{"Page Down on Play", ScreenMode::Play, Qt::Key_PageDown, Qt::NoModifier, ScreenMode::Play},
        KeyCase{"Page Down on Menu", ScreenMode::Menu, Qt::Key_PageDown, Qt::NoModifier, ScreenMode::Menu},
        KeyCase{"Page Up on Menu", ScreenMode::Menu, Qt::Key_PageUp, Qt::NoModifier, ScreenMode::Menu},
        KeyCase{"End on Menu", ScreenMode::Menu, Qt::Key_End, Qt::NoModifier, ScreenMode::Menu},
        KeyCase{"Home before the game is over", ScreenMode::Menu, Qt::Key_Home, Qt::NoModifier, ScreenMode::Menu},
        KeyCase{"Home on Instructions", ScreenMode::Instructions, Qt::Key_Home, Qt::NoModifier,
                ScreenMode::Instructions},
        KeyCase{"Alt+End on Instructions", ScreenMode::Instructions, Qt::Key_End, Qt::AltModifier,
                ScreenMode::Instructions},
        KeyCase{"End on Instructions", ScreenMode::Instructions, Qt::Key_End, Qt::NoModifier, ScreenMode::Menu},
        KeyCase{"Shift+End on Instructions", ScreenMode::Instructions, Qt::Key_End, Qt::ShiftModifier,
                ScreenMode::Menu},
        KeyCase{"Escape on Instructions", ScreenMode::Instructions, Qt::Key_Escape, Qt::NoModifier,
                ScreenMode::Instructions}));

// A key pressed while Alt is held is a system key, which the view does not
// take, whatever else is held with it: F1 that arrives with Alt in its
// modifiers is Alt+F1, and the ScreenMode::Menu stays. (A test that means F1 sends it
// with no modifier held.)
INSTANTIATE_TEST_SUITE_P(AltHeld, KeysOnScreens,
                         ::testing::Values(KeyCase{"Alt+Shift+F1 on Menu", ScreenMode::Menu, Qt::Key_F1,
                                                   Qt::AltModifier | Qt::ShiftModifier, ScreenMode::Menu},
                                           KeyCase{"Ctrl+Alt+F1 on Menu", ScreenMode::Menu, Qt::Key_F1,
                                                   Qt::ControlModifier | Qt::AltModifier, ScreenMode::Menu},
                                           KeyCase{"Alt+Page Down on Instructions", ScreenMode::Instructions,
                                                   Qt::Key_PageDown, Qt::AltModifier, ScreenMode::Instructions},
                                           KeyCase{"Alt+Page Up on Instructions", ScreenMode::Instructions,
                                                   Qt::Key_PageUp, Qt::AltModifier, ScreenMode::Instructions}));

TEST(KeyInput, F1OpensTheFirstPageEveryTime)
{
    CViewHarness h(1000, 700);
    h.Key(Qt::Key_F1);
    EXPECT_EQ(h.View().Readout().CurrentPage(), 1);
    // A point near the left margin at mid-height, used to recognise the screen by its background:
    // this colour on the Instructions, another on the Menu.
    EXPECT_EQ(h.Pixel(3, 350), Colour(RGB(214, 240, 214)));
    h.Key(Qt::Key_PageDown);
    h.Key(Qt::Key_F1); // already there: nothing
    const int page = h.View().Readout().CurrentPage();
    // With several pages the second F1 must leave page 2 showing. With a single page, Page Down
    // has already wrapped back to 1.
    EXPECT_EQ(page, h.View().Readout().ScreenPages().pageCount > 1 ? 2 : 1);
    h.Key(Qt::Key_End);
    // Page 2 may have been showing when End was pressed; opening from the Menu starts again at
    // page 1.
    h.Key(Qt::Key_F1);
    EXPECT_EQ(h.View().Readout().CurrentPage(), 1);
}

TEST(KeyInput, PageKeysWalkThePagesAndWrapAtBothEnds)
{
    CViewHarness h(1000, 700);
    h.Key(Qt::Key_F1);
    const int count = h.View().Readout().ScreenPages().pageCount;
    // With two pages, Page Up and Page Down would lead to the same page and a mix-up of the
    // directions would go unseen.
    ASSERT_GT(count, 2) << "wrapping and walking need a first, a middle and a last page";
    h.Key(Qt::Key_PageUp);
    EXPECT_EQ(h.View().Readout().CurrentPage(), count) << "before the first comes the last";
    h.Key(Qt::Key_PageDown);
    EXPECT_EQ(h.View().Readout().CurrentPage(), 1) << "after the last comes the first";
    // Starts from page 1, where the wrap has just left it, and ends on the last page, from which
    // the next loop walks back.
    for (int expected = 2; expected <= count; ++expected) {
        h.Key(Qt::Key_PageDown);
        EXPECT_EQ(h.View().Readout().CurrentPage(), expected);
    }
    for (int expected = count - 1; expected >= 1; --expected) {
        h.Key(Qt::Key_PageUp);
        EXPECT_EQ(h.View().Readout().CurrentPage(), expected);
    }
}

TEST(KeyInput, AutoRepeatedPageDownTurnsPagesLikeFreshPresses)
{
    CViewHarness h(1000, 700);
    h.Key(Qt::Key_F1);
    const int count = h.View().Readout().ScreenPages().pageCount;
    ASSERT_GT(count, 1) << "with one page every press would leave it where it is";
    // One press more than there are pages, to go past the wrap. With 3 pages the expected sequence
    // is 2, 3, 1, 2.
    for (int n = 1; n <= count + 1; ++n) {
        // The last argument marks the event as an auto-repeat, as when the key is held down.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(h.view.get(), &press);
        EXPECT_EQ(h.View().Readout().CurrentPage(), n % count + 1) << "repeat " << n;
    }
}

TEST(KeyInput, EndReturnsToTheMenuWithoutTheIntroduction)
{
    CViewHarness h(1000, 700);
    // Building the harness logs the introduction once. The log is not cleared here, so the same
    // comparison at the end shows that nothing was added.
    ASSERT_EQ(h.sounds.calls, (std::vector<Call>{{SOUND_INTRO, Mode::Start}}));
    h.Key(Qt::Key_F1);
    h.Key(Qt::Key_End);
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
    EXPECT_EQ(h.Pixel(3, 350), Colour(RGB(248, 244, 202)));
    EXPECT_GT(TitleInk(h), 20) << "the title is black after the Instructions too";
    h.view->repaint();
    // Neither a repaint nor this handler may start the introduction again.
    h.view->OnFileNew();
    EXPECT_EQ(h.sounds.calls, (std::vector<Call>{{SOUND_INTRO, Mode::Start}}));
}

// One category from choice to the Menu, with every kind of press, and the
// sounds in the order the player hears them.
TEST(GameSounds, OneWholeCategoryPlaysEverySoundInOrder)
{
    CViewHarness h(1000, 700);
    // Right answers now play the applause, until the beep is chosen again during the fourth word.
    h.view->OnSoundsApplause();
    h.sounds.calls.clear();
    std::vector<Call> expected;

    h.Click(CentreX(h.Layout().categoryOvals[4]), CentreY(h.Layout().categoryOvals[4]));
    expected.push_back({WordSound(h.Session()), Mode::Start});
    for (int word = 0; word < 5; ++word) {
        // Both values are read before any press on this word. The wrong press does not move the
        // answer, so the position still holds for the right one.
        const int sound = WordSound(h.Session());
        const int correct = h.Session().CorrectPosition();
        const QPoint s = FillPoint(h.Layout().spanishOval);
        h.Click(s.x(), s.y());
        expected.push_back({sound, Mode::Wait});
        // Words 0, 2 and 4 take one wrong press and earn 2 points; words 1 and 3 earn 4. That is
        // the 14 expected at the end.
        if (word % 2 == 0) {
            const QPoint w = FillPoint(h.Layout().choiceOvals[(correct + 1) % 3]);
            h.Click(w.x(), w.y());
            expected.push_back({SOUND_WRONG, Mode::Wait});
        }
        if (word == 3)
            h.view->OnSoundsBeep();
        const QPoint r = FillPoint(h.Layout().choiceOvals[correct]);
        h.Click(r.x(), r.y());
        // The choice takes effect from the very next right answer, so words 3 and 4 beep.
        expected.push_back({word >= 3 ? SOUND_BEEP : SOUND_APPLAUSE, Mode::Wait});
        // After the fifth word the Menu returns and no further word is spoken.
        if (word < 4)
            expected.push_back({WordSound(h.Session()), Mode::Start});
    }
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
    EXPECT_EQ(h.sounds.calls, expected);
    EXPECT_EQ(h.Session().totalScore, 2 + 4 + 2 + 4 + 2);
}

TEST(GamePlay, AWholeGameThroughTheWidgetEndsWithHome)
{
    CViewHarness h(1000, 700);
    const int categories[] = {5, 0, 3, 1, 4, 2};
    int expectedTotal = 0;
    // Runs on across categories, so the wrong presses cycle through 0, 1, 2 and 3 over all 30
    // words and a category does not repeat the pattern of the one before. The first category earns
    // 4 + 2 + 1 + 0 + 4 = 11, the second 2 + 1 + 0 + 4 + 2 = 9.
    int wrongTurn = 0;
    for (int k : categories) {
        const QPoint c = FillPoint(h.Layout().categoryOvals[k]);
        h.Click(c.x(), c.y());
        ASSERT_EQ(h.Session().mode, ScreenMode::Play);
        ASSERT_EQ(h.Session().category, k);
        for (int word = 0; word < 5; ++word) {
            const int correct = h.Session().CorrectPosition();
            const int wrongs = wrongTurn++ % 4;
            for (int n = 0; n < wrongs; ++n) {
                // Alternates between the two wrong ovals, so the halving is shown to belong to the
                // word and not to one oval.
                const QPoint w = FillPoint(h.Layout().choiceOvals[(correct + 1 + n % 2) % 3]);
                h.Click(w.x(), w.y());
            }
            expectedTotal += wrongs == 0 ? 4 : wrongs == 1 ? 2 : wrongs == 2 ? 1 : 0;
            const QPoint r = FillPoint(h.Layout().choiceOvals[correct]);
            h.Click(r.x(), r.y());
        }
        ASSERT_EQ(h.Session().mode, ScreenMode::Menu);
        EXPECT_EQ(h.Session().totalScore, expectedTotal);
    }
    EXPECT_TRUE(h.Session().IsGameOver());
    EXPECT_EQ(h.Session().categoriesPlayed, 6);
    // Noted before the press on a played category, so the comparison after Home covers that press
    // too.
    const size_t calls = h.sounds.calls.size();
    h.Click(CentreX(h.Layout().categoryOvals[0]), CentreY(h.Layout().categoryOvals[0]));
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu) << "every category is played";

    h.Key(Qt::Key_Home);
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
    EXPECT_EQ(h.Session().totalScore, 0);
    EXPECT_EQ(h.Session().categoriesPlayed, 0);
    EXPECT_EQ(h.sounds.calls.size(), calls) << "Home plays nothing, not even the introduction";
    // The names are back on the ovals.
    const Rect area{CentreX(h.Layout().categoryOvals[0]) - 60, CentreY(h.Layout().categoryOvals[0]) - 10,
                    CentreX(h.Layout().categoryOvals[0]) + 60, CentreY(h.Layout().categoryOvals[0]) + 10};
    // Counts pixels in a box around the oval's centre that differ from its plain fill. An oval
    // without its name would give a count near zero.
    int unlike = 0;
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            unlike += h.Pixel(x, y) != Colour(categoryOvalColours[0]);
    EXPECT_GT(unlike, 20);

    // The first category was played in the last game; that it opens again shows the played marks
    // were cleared.
    h.Click(CentreX(h.Layout().categoryOvals[0]), CentreY(h.Layout().categoryOvals[0]));
    EXPECT_EQ(h.Session().mode, ScreenMode::Play);
}

} // namespace

namespace {

TEST(KeyInput, ARepaintOfTheInstructionsShowsTheSamePage)
{
    CViewHarness h(1000, 700);
    h.Key(Qt::Key_F1);
    h.Key(Qt::Key_PageDown);
    const QImage shown = h.view->Readout().BackBuffer().copy();
    h.view->repaint();
    // On the Instructions this handler must neither change the screen nor go back to page 1.
    h.view->OnFileNew();
    EXPECT_EQ(h.Session().mode, ScreenMode::Instructions);
    EXPECT_EQ(h.view->Readout().BackBuffer(), shown);
}

// Counts the paints the view receives, each one a copy of the picture to the window.
class CPaintCounter final : public QObject {
public:
    // The watched object must outlive the counter's use, which holds in the test because the
    // counter is declared after the harness and destroyed before it.
    explicit CPaintCounter(QObject& watched) { watched.installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        // Returning false passes the event on, so the view still paints as usual while being
        // counted.
        return false;
    }
};

// The paint routine draws the Instructions page on a surface of its own; a
// redraw from a handler must still reach the window once, not once per surface.
TEST(KeyInput, ARedrawOfTheInstructionsFromAHandlerIsShownOnce)
{
    CViewHarness h(1000, 700);
    h.Key(Qt::Key_F1);
    // Installed after F1, so the paints that opened the page are not counted. Zero would then mean
    // the redraw was not shown, two that it was shown twice.
    const CPaintCounter counter(*h.view);
    h.view->OnFileNew();
    EXPECT_EQ(h.Session().mode, ScreenMode::Instructions);
    EXPECT_EQ(counter.paints, 1);
}

} // namespace

namespace {

using Call = CRecordingSoundPlayer::Call;
using Mode = CRecordingSoundPlayer::Mode;

// Needs the Menu showing and category k not yet played. Five right answers at the first attempt
// earn 20 points and lead back to the Menu.
void PlayCategory(CViewHarness& h, int k)
{
    h.Click(CentreX(h.Layout().categoryOvals[k]), CentreY(h.Layout().categoryOvals[k]));
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    for (int word = 0; word < 5; ++word) {
        const QPoint r = FillPoint(h.Layout().choiceOvals[h.Session().CorrectPosition()]);
        h.Click(r.x(), r.y());
    }
    ASSERT_EQ(h.Session().mode, ScreenMode::Menu);
}

// Leaves category 5 as the only one open, which brings the game to one category short of its end.
void PlayFiveCategories(CViewHarness& h)
{
    for (int k : {0, 1, 2, 3, 4})
        PlayCategory(h, k);
    ASSERT_FALSE(h.Session().IsGameOver());
}

// Home starts a new game only on the Menu screen, and only once all six
// categories are done: it does nothing on the Menu after the fifth, on the
// Play screen of the sixth, or on the Instructions after the sixth.
TEST(HomeKey, AfterTheSixthCategoryStartsANewGameOnlyFromTheMenu)
{
    CViewHarness h(1000, 700);
    PlayFiveCategories(h);
    const QImage menu = h.view->Readout().BackBuffer().copy();
    h.Key(Qt::Key_Home);
    EXPECT_EQ(h.Session().categoriesPlayed, 5) << "Home on the Menu after five categories";
    // An identical picture shows that Home did not redraw a fresh Menu, which the count alone
    // would not reveal.
    EXPECT_EQ(h.view->Readout().BackBuffer(), menu);

    h.Click(CentreX(h.Layout().categoryOvals[5]), CentreY(h.Layout().categoryOvals[5]));
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    const QImage play = h.view->Readout().BackBuffer().copy();
    h.Key(Qt::Key_Home);
    EXPECT_EQ(h.Session().mode, ScreenMode::Play) << "Home on the Play screen of the sixth category";
    // A category is counted when its last word is answered, so the sixth is not included while it
    // is being played.
    EXPECT_EQ(h.Session().categoriesPlayed, 5);
    EXPECT_EQ(h.view->Readout().BackBuffer(), play);
    for (int word = 0; word < 5; ++word) {
        const QPoint r = FillPoint(h.Layout().choiceOvals[h.Session().CorrectPosition()]);
        h.Click(r.x(), r.y());
    }
    ASSERT_EQ(h.Session().mode, ScreenMode::Menu);
    ASSERT_TRUE(h.Session().IsGameOver());
    const int total = h.Session().totalScore;

    h.Key(Qt::Key_F1);
    // Moves off page 1, so that a Home that reopened the Instructions at the start would be
    // noticed.
    h.Key(Qt::Key_PageDown);
    ASSERT_EQ(h.Session().mode, ScreenMode::Instructions);
    const QImage page = h.view->Readout().BackBuffer().copy();
    const size_t calls = h.sounds.calls.size();
    h.Key(Qt::Key_Home);
    EXPECT_EQ(h.Session().mode, ScreenMode::Instructions) << "Home on the Instructions after the sixth category";
    EXPECT_EQ(h.Session().categoriesPlayed, 6);
    EXPECT_EQ(h.Session().totalScore, total);
    EXPECT_EQ(h.View().Readout().CurrentPage(), 2);
    EXPECT_EQ(h.view->Readout().BackBuffer(), page) << "nothing is drawn";

    h.Key(Qt::Key_End);
    ASSERT_EQ(h.Session().mode, ScreenMode::Menu);
    EXPECT_TRUE(h.Session().IsGameOver()) << "End does not end the game";
    h.Key(Qt::Key_Home);
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
    EXPECT_EQ(h.Session().categoriesPlayed, 0);
    EXPECT_EQ(h.Session().totalScore, 0);
    // The count could be reset while single marks remained, so each category is checked.
    for (int k = 0; k < 6; ++k)
        EXPECT_FALSE(h.Session().played[k]) << "category " << k;
    EXPECT_EQ(h.sounds.calls.size(), calls) << "Home plays nothing";

    // The new game is not over: a second Home does nothing more.
    PlayCategory(h, 2);
    // One category has been played in the new game; a count still at 1 shows that the earlier
    // game's end is no longer in force.
    h.Key(Qt::Key_Home);
    EXPECT_EQ(h.Session().categoriesPlayed, 1);
}

// F1 on the Play screen neither shows a page nor turns one: the page left
// last stays where it was and the Play picture is untouched.
TEST(KeyInput, F1OnThePlayScreenDrawsNothingAndKeepsThePage)
{
    CViewHarness h(1000, 700);
    h.Key(Qt::Key_F1);
    h.Key(Qt::Key_PageDown);
    h.Key(Qt::Key_End);
    // End keeps the page number, which makes 2 the value that F1 on the Play screen must leave
    // alone.
    ASSERT_EQ(h.View().Readout().CurrentPage(), 2);
    h.Click(CentreX(h.Layout().categoryOvals[3]), CentreY(h.Layout().categoryOvals[3]));
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    const QImage play = h.view->Readout().BackBuffer().copy();
    h.sounds.calls.clear();
    h.Key(Qt::Key_F1);
    EXPECT_EQ(h.Session().mode, ScreenMode::Play);
    EXPECT_EQ(h.View().Readout().CurrentPage(), 2);
    EXPECT_EQ(h.view->Readout().BackBuffer(), play);
    EXPECT_TRUE(h.sounds.calls.empty());
}

// Keys and clicks made while a sound plays to its end wait in the queue and
// are judged afterwards, against the state the press that played it left.
struct DuringWait {
    const char* name;
    int wordsBefore;   // right answers before the press that plays the sound
    bool wrongPress;   // the press is a wrong answer, not a right one
    Qt::Key key;       // pressed while the sound plays, or Qt::Key_unknown for a click:
    bool clickCorrect; // on the correct oval, else on the wrong one pressed
    ScreenMode expectedMode;
    // Compared only when the expected screen is Play; the entry that ends on the Instructions
    // holds a placeholder 0.
    int expectedPoints; // points on offer afterwards (for the Play screen)
    // The whole score, including 4 for each word answered beforehand.
    int expectedTotal;
};

void PrintTo(const DuringWait& c, std::ostream* os) { *os << c.name; }

class InputDuringAWaitedSound : public ::testing::TestWithParam<DuringWait> {};

// Posts one key or click from inside the waited sound, then checks that it was judged by the state
// after the first press had been carried out.
TEST_P(InputDuringAWaitedSound, IsHandledAfterItAgainstTheNewState)
{
    const DuringWait& c = GetParam();
    CViewHarness h(1000, 700);
    h.Click(CentreX(h.Layout().categoryOvals[1]), CentreY(h.Layout().categoryOvals[1]));
    for (int word = 0; word < c.wordsBefore; ++word) {
        const QPoint r = FillPoint(h.Layout().choiceOvals[h.Session().CorrectPosition()]);
        h.Click(r.x(), r.y());
    }
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    const int correct = h.Session().CorrectPosition();
    const QPoint target = FillPoint(h.Layout().choiceOvals[c.wrongPress ? (correct + 1) % 3 : correct]);
    // Worked out before the first press, so the second click goes to where the ovals of the
    // current word are, as a player's hand would.
    const QPoint second = c.clickCorrect ? FillPoint(h.Layout().choiceOvals[correct]) : target;

    std::vector<ScreenMode> modesWhileWaiting;
    // Runs while the sound is being waited for. It captures locals of this test by reference and
    // so must not be called after the test ends.
    h.sounds.whileWaiting = [&](int) {
        modesWhileWaiting.push_back(h.Session().mode);
        if (c.key != Qt::Key_unknown) {
            // Posting only queues the event, and Qt takes ownership of it. Sending it would have
            // it handled at once, in the middle of the wait, which is not the situation under
            // test.
            QCoreApplication::postEvent(h.view.get(), new QKeyEvent(QEvent::KeyPress, c.key, Qt::NoModifier));
            QCoreApplication::postEvent(h.view.get(), new QKeyEvent(QEvent::KeyRelease, c.key, Qt::NoModifier));
        } else {
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(h.view.get(),
                                            new QMouseEvent(type, QPointF(second),
                                                            h.view->mapToGlobal(QPointF(second)), Qt::LeftButton,
                                                            type == QEvent::MouseButtonPress ? Qt::LeftButton
                                                                                             : Qt::NoButton,
                                                            Qt::NoModifier));
        }
        // Posts once only: a second click on the wrong oval plays a waited sound of its own and
        // would otherwise queue yet another click. It stays the last statement so that no capture
        // is used after the callback has been dropped.
        h.sounds.whileWaiting = nullptr;
    };
    h.Click(target.x(), target.y());
    // Exactly one wait, with the session still on Play. Even for the last right answer, the Menu
    // comes only after the sound, so F1 handled during the wait would be ignored.
    ASSERT_EQ(modesWhileWaiting, std::vector<ScreenMode>{ScreenMode::Play}) << "one sound was waited for";
    // Delivers whatever is still in the queue before the results are read.
    QApplication::processEvents();
    EXPECT_EQ(h.Session().mode, c.expectedMode);
    if (c.expectedMode == ScreenMode::Play) {
        EXPECT_EQ(h.Session().pointsOnOffer, c.expectedPoints);
    }
    EXPECT_EQ(h.Session().totalScore, c.expectedTotal);
    if (c.expectedMode == ScreenMode::Instructions) {
        EXPECT_EQ(h.View().Readout().CurrentPage(), 1);
        EXPECT_EQ(h.Pixel(3, 350), Colour(RGB(214, 240, 214)));
    }
}

// Four words before give 16, and the fifth makes 20 and opens the Menu, where F1 works. With one
// word before, the total is 8 and the next word offers 4. A wrong answer alone leaves 2 on offer.
// After two words, a second wrong click takes 4 to 2 to 1 with the total still 8, while a right
// click earns the remaining 2 for a total of 10 and the next word offers 4 again.
INSTANTIATE_TEST_SUITE_P(
    Keys, InputDuringAWaitedSound,
    ::testing::Values(DuringWait{"F1 during the last right answer shows the Instructions", 4, false, Qt::Key_F1,
                                 false, ScreenMode::Instructions, 0, 20},
                      DuringWait{"F1 during a right answer within the category does nothing", 1, false, Qt::Key_F1,
                                 false, ScreenMode::Play, 4, 8},
                      DuringWait{"End during a wrong answer does nothing", 0, true, Qt::Key_End, false,
                                 ScreenMode::Play, 2, 0},
                      DuringWait{"a second click on the wrong oval during the brrr halves again", 2, true,
                                 Qt::Key_unknown, false, ScreenMode::Play, 1, 8},
                      DuringWait{"a click on the right oval during the brrr earns the halved points", 2, true,
                                 Qt::Key_unknown, true, ScreenMode::Play, 4, 10}));

} // namespace
