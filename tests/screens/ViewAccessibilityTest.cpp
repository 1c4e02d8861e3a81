// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What an assistive technology reads of the screens and what its presses do,
// through the toolkit's accessibility interfaces, offscreen, without a bus.
// Expected texts and rectangles are written out here from the screens' texts
// and the word table, not taken from the drawing code.
#include "ExpectedWords.h"
#include "ViewHarness.h"

#include "game/SoundIds.h"
#include "screens/ScreenTells.h"
#include "screens/ViewAccessibility.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <set>
#include <string>
#include <variant>
#include <vector>

using namespace verbolandia;

namespace {

using Call = CRecordingSoundPlayer::Call;
using Mode = CRecordingSoundPlayer::Mode;

const char* const helpText = "Click on one of the six category buttons to select the words you wish to play. "
                             "To Print instructions, press Ctrl and P. "
                             "To view instructions, press F1. To Exit, press Alt and F4.";

// The category ovals of a 1000 x 700 client: columns 71..465 and 535..928,
// rows from 70, 245 and 420, 153 high.
const QRect categoryOvals1000x700[6] = {
    QRect(QPoint(71, 70), QPoint(465, 223)),  QRect(QPoint(535, 70), QPoint(928, 223)),
    QRect(QPoint(71, 245), QPoint(465, 398)), QRect(QPoint(535, 245), QPoint(928, 398)),
    QRect(QPoint(71, 420), QPoint(465, 573)), QRect(QPoint(535, 420), QPoint(928, 573)),
};

// Every event the view sends to the bus, as the type and the name it concerns.
struct Sent {
    QAccessible::Event type;
    QString name;
};
std::vector<Sent> sent;
// An assistive technology that listens until told otherwise.
bool listening = true;
bool Listening() { return listening; }
void Record(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    sent.push_back({event->type(), iface ? iface->text(QAccessible::Name) : QString()});
}

// The factory is in place before the first view exists, as in the program:
// an interface the toolkit made for a view before would stay in its cache.
class FactoryInstalled final : public ::testing::Environment {
public:
    void SetUp() override { InstallViewAccessibility(); }
};
[[maybe_unused]] ::testing::Environment* const factoryInstalled =
    ::testing::AddGlobalTestEnvironment(new FactoryInstalled);

class AccessibleView : public ::testing::Test {
protected:
    AccessibleView() : previous_(ReplaceAccessibilityOutlet({&Listening, &Record}))
    {
        sent.clear();
        listening = true;
    }
    ~AccessibleView() override { ReplaceAccessibilityOutlet(previous_); }

    QAccessibleInterface* View() const { return QAccessible::queryAccessibleInterface(h.view.get()); }
    // The view holds one child, the screen shown, which holds its elements.
    QAccessibleInterface* Screen() const
    {
        QAccessibleInterface* view = View();
        return view->childCount() == 1 ? view->child(0) : nullptr;
    }
    std::vector<QAccessibleInterface*> Children() const
    {
        std::vector<QAccessibleInterface*> children;
        QAccessibleInterface* screen = Screen();
        for (int i = 0; screen && i < screen->childCount(); ++i)
            children.push_back(screen->child(i));
        return children;
    }
    // The view with the window system's focus, as in a window the player uses.
    void Focus()
    {
        h.view->activateWindow();
        h.view->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(h.view.get()));
        QCoreApplication::processEvents();
    }
    std::vector<QString> Names() const
    {
        std::vector<QString> names;
        for (QAccessibleInterface* c : Children())
            names.push_back(c->text(QAccessible::Name));
        return names;
    }
    QAccessibleInterface* Named(const QString& name) const
    {
        for (QAccessibleInterface* c : Children())
            if (c->text(QAccessible::Name) == name)
                return c;
        return nullptr;
    }
    // The rectangle of the view's coordinates where an element stands.
    QRect Local(QAccessibleInterface* c) const
    {
        const QRect r = c->rect();
        return {h.view->mapFromGlobal(r.topLeft()), r.size()};
    }
    // A press as a switch device or a screen reader makes it, then the event
    // loop that delivers what it posted, and the sound it waits for played out.
    void Press(QAccessibleInterface* button) const
    {
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->actionInterface(), nullptr);
        button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents();
        h.sounds.FinishWaits();
    }
    const CExpectedRow& Row() const { return expectedRows[h.Session().category][h.Session().CurrentWordRow()]; }

    CViewHarness h{1000, 700};

private:
    CAccessibilityOutlet previous_;
};

// Pixels of the back buffer inside r that are not the colour at its corner
// (the screen's background there).
int Ink(const CViewHarness& h, const QRect& r)
{
    const QColor ground = h.Pixel(r.left(), r.top());
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += h.Pixel(x, y) != ground;
    return n;
}

TEST_F(AccessibleView, MenuNamesItsTextsAndOvalsWhereTheyAreDrawn)
{
    const std::vector<QString> expected = {
        "VERBOLANDIA", "TOOLS",
        "MONTHS",      "IN THE CITY",
        "CAR PARTS",   "ENGINEERING",
        "IN A DAY",    "Total Score is: 0 For: 0 Categories.",
        helpText,      QString::fromStdString(h.View().Readout().SessionFont().sessionFaceName)};
    EXPECT_EQ(Names(), expected);

    const std::vector<QAccessibleInterface*> children = Children();
    ASSERT_EQ(children.size(), expected.size());
    for (int k = 0; k < 6; ++k) {
        QAccessibleInterface* oval = children[static_cast<std::size_t>(1 + k)];
        EXPECT_EQ(oval->role(), QAccessible::Button) << expectedCategoryNames[k];
        EXPECT_FALSE(oval->state().disabled) << expectedCategoryNames[k];
        // Right and bottom edges are the oval's far edges, which a press still hits.
        EXPECT_EQ(Local(oval).adjusted(0, 0, 1, 1), categoryOvals1000x700[k]) << expectedCategoryNames[k];
        EXPECT_EQ(oval->parent(), Screen());
        EXPECT_EQ(Screen()->indexOfChild(oval), 1 + k);
    }
    for (std::size_t i : {0u, 7u, 8u, 9u}) {
        EXPECT_EQ(children[i]->role(), QAccessible::StaticText) << i;
        EXPECT_EQ(children[i]->actionInterface(), nullptr) << i;
        const QRect box = Local(children[i]);
        EXPECT_GT(Ink(h, box), 0) << "nothing drawn where " << children[i]->text(QAccessible::Name).toStdString()
                                  << " is said to stand";
        EXPECT_TRUE(h.view->rect().contains(box.topLeft())) << i;
    }
    // The title stands above the ovals, the score line and help below them.
    EXPECT_LT(Local(children[0]).bottom(), categoryOvals1000x700[0].top());
    EXPECT_GT(Local(children[7]).top(), categoryOvals1000x700[5].bottom());
    EXPECT_GT(Local(children[8]).top(), Local(children[7]).bottom());
    // The face name says what it is; the other texts need no description.
    EXPECT_EQ(children[9]->text(QAccessible::Description), "The font of the game's words");
    EXPECT_EQ(Screen()->text(QAccessible::Name), "Menu");
    EXPECT_EQ(Screen()->parent(), View());
}

// A recorder of the presses the view receives, ahead of every other filter.
class PressRecorder final : public QObject {
public:
    explicit PressRecorder(QWidget& view) { view.installEventFilter(this); }
    std::vector<QPoint> presses;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                presses.push_back(mouse->position().toPoint());
        }
        return false;
    }
};

class AccessiblePresses : public AccessibleView {
protected:
    // Category k to its end by presses on the right choice, found by its
    // name; the first word gets a wrong press first.
    void PlayByPresses(int k)
    {
        Press(Named(expectedCategoryNames[k]));
        ASSERT_EQ(h.Session().mode, ScreenMode::Play) << expectedCategoryNames[k];
        for (int word = 0; word < 5; ++word) {
            if (word == 0)
                Press(Named(Row().wrong1));
            Press(Named(Row().right));
        }
        ASSERT_EQ(h.Session().mode, ScreenMode::Menu) << expectedCategoryNames[k];
    }
    QString ScoreLine() const { return Children().at(7)->text(QAccessible::Name); }
};

TEST_F(AccessiblePresses, PlayNamesTheHeaderTheWordAndTheChoices)
{
    Press(Named("CAR PARTS"));
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    const CExpectedRow& row = Row();
    const std::vector<QString> names = Names();
    ASSERT_EQ(names.size(), 6u);
    EXPECT_EQ(names[0], "Points: 4");
    EXPECT_EQ(names[1], "CAR PARTS");
    EXPECT_EQ(names[2], QString::fromLatin1(row.spanish));
    EXPECT_EQ((std::set<QString>{names[3], names[4], names[5]}),
              (std::set<QString>{QString::fromLatin1(row.right), QString::fromLatin1(row.wrong1),
                                 QString::fromLatin1(row.wrong2)}));

    const std::vector<QAccessibleInterface*> children = Children();
    // The left column's middle oval, and the right column's three, in order.
    const QRect ovals[4] = {categoryOvals1000x700[2], categoryOvals1000x700[1], categoryOvals1000x700[3],
                            categoryOvals1000x700[5]};
    for (int i = 0; i < 4; ++i) {
        QAccessibleInterface* oval = children[static_cast<std::size_t>(2 + i)];
        EXPECT_EQ(oval->role(), QAccessible::Button);
        EXPECT_EQ(Local(oval).adjusted(0, 0, 1, 1), ovals[i]) << i;
    }
    // A new word puts no button in focus: the screen holds it.
    for (QAccessibleInterface* c : children)
        EXPECT_FALSE(c->state().focused) << c->text(QAccessible::Name).toStdString();
    for (std::size_t i : {0u, 1u})
        EXPECT_GT(Ink(h, Local(children[i])), 0) << names[i].toStdString();
}

TEST_F(AccessiblePresses, PressPointsShowTheOvalsColourOffTheWord)
{
    // The longest words are in these two; a point on a letter, on the black
    // page or on an oval's edge would not count as a wrong answer.
    for (int k : {4, 5}) {
        h.Click(categoryOvals1000x700[k].center().x(), categoryOvals1000x700[k].center().y());
        for (int word = 0; word < 5; ++word) {
            ASSERT_EQ(h.Session().mode, ScreenMode::Play);
            const CScreenTells tells = TellsOf(h.View().Readout());
            ASSERT_TRUE(std::holds_alternative<CPlayTells>(tells));
            const CPlayTells& play = std::get<CPlayTells>(tells);
            for (const CToldButton& e : {play.spanishWord, play.choices[0], play.choices[1], play.choices[2]}) {
                const QColor shown = h.Pixel(e.pressX, e.pressY);
                EXPECT_NE(std::find(std::begin(playOvalColours), std::end(playOvalColours),
                                    RGB(shown.red(), shown.green(), shown.blue())),
                          std::end(playOvalColours))
                    << e.name.toStdString() << " at " << e.pressX << "," << e.pressY << " shows "
                    << shown.name().toStdString();
                // And the same colour a few pixels round it, so the point is not on the text's edge.
                for (const QPoint d : {QPoint(-3, 0), QPoint(3, 0), QPoint(0, -3), QPoint(0, 3)})
                    EXPECT_EQ(h.Pixel(e.pressX + d.x(), e.pressY + d.y()), shown) << e.name.toStdString();
            }
            const Rect right = h.Layout().choiceOvals[h.Session().CorrectPosition()];
            h.Click(CentreX(right), CentreY(right));
        }
    }
}

TEST_F(AccessiblePresses, APressIsOneLeftClickAtItsPoint)
{
    Press(Named("MONTHS"));
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    PressRecorder recorder(*h.view);
    const CScreenTells tells = TellsOf(h.View().Readout());
    ASSERT_TRUE(std::holds_alternative<CPlayTells>(tells));
    const CToldButton right =
        std::get<CPlayTells>(tells).choices[static_cast<std::size_t>(h.Session().CorrectPosition())];
    const int nextWord = h.Session().wordStep + 1;
    h.sounds.calls.clear();
    Press(Named(right.name));
    EXPECT_EQ(recorder.presses, (std::vector<QPoint>{{right.pressX, right.pressY}}));
    EXPECT_EQ(h.Session().wordStep, nextWord);
    EXPECT_EQ(h.Session().totalScore, 4);
    // The beep of a right answer waited for, then the next word started.
    ASSERT_EQ(h.sounds.calls.size(), 2u);
    EXPECT_EQ(h.sounds.calls[0], (Call{SOUND_BEEP, Mode::Wait}));
    EXPECT_EQ(h.sounds.calls[1], (Call{Row().sound, Mode::Start}));

    // The Spanish word is heard again, as a click on it does.
    h.sounds.calls.clear();
    Press(Named(Row().spanish));
    EXPECT_EQ(h.sounds.calls, (std::vector<Call>{{Row().sound, Mode::Wait}}));
}

TEST_F(AccessiblePresses, APressDuringAWaitedSoundIsHandledAfterIt)
{
    Press(Named("TOOLS"));
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    const int wordSound = Row().sound;
    std::size_t callsWhenSoundEnded = 0;
    h.sounds.whileWaiting = [&](int number) {
        if (number != SOUND_WRONG)
            return;
        // The player presses the Spanish word while the wrong answer sounds;
        // the loop serves what the real player's wait serves.
        Named(Row().spanish)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        callsWhenSoundEnded = h.sounds.calls.size();
    };
    h.sounds.calls.clear();
    Press(Named(Row().wrong1));
    QCoreApplication::processEvents();
    EXPECT_EQ(callsWhenSoundEnded, 1u) << "the Spanish word was handled inside the wrong answer's wait";
    EXPECT_EQ(h.sounds.calls, (std::vector<Call>{{SOUND_WRONG, Mode::Wait}, {wordSound, Mode::Wait}}));
    EXPECT_EQ(h.Session().pointsOnOffer, 2);
}

TEST_F(AccessiblePresses, ACategoryPlayedByPressesScoresAndIsThenUnavailable)
{
    PlayByPresses(5);
    // 2 for the word answered at the second try, 4 for each of the other four.
    EXPECT_EQ(ScoreLine(), "Total Score is: 18 For: 1 Categories. Average is: 18 (out of 20).");
    QAccessibleInterface* played = Named("IN A DAY");
    ASSERT_NE(played, nullptr);
    EXPECT_TRUE(played->state().disabled);
    for (const char* other : {"TOOLS", "MONTHS", "IN THE CITY", "CAR PARTS", "ENGINEERING"})
        EXPECT_FALSE(Named(other)->state().disabled) << other;
    h.sounds.calls.clear();
    Press(played);
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
    EXPECT_TRUE(h.sounds.calls.empty());
}

TEST_F(AccessiblePresses, HomeAfterTheSixthCategoryShowsTheNewGame)
{
    for (int k = 0; k < 6; ++k)
        PlayByPresses(k);
    EXPECT_EQ(
        ScoreLine(),
        "Total Score is: 108 For: 6 Categories. Average is: 18 (out of 20). To play again, press the Home key.");
    for (const char* name : expectedCategoryNames)
        EXPECT_TRUE(Named(name)->state().disabled) << name;
    sent.clear();
    h.Key(Qt::Key_Home);
    EXPECT_EQ(ScoreLine(), "Total Score is: 0 For: 0 Categories.");
    for (const char* name : expectedCategoryNames)
        EXPECT_FALSE(Named(name)->state().disabled) << name;
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const Sent& e) {
        return e.type == QAccessible::ObjectCreated && e.name == "Total Score is: 0 For: 0 Categories.";
    }));
}

// A click on the window does nothing while a modal box is open; nor does a
// press from the bus, then or once the box has closed.
TEST_F(AccessiblePresses, ABusPressBehindAModalBoxIsRefusedNotKeptForLater)
{
    Focus();
    QAccessibleInterface* tools = Named("TOOLS");
    ASSERT_NE(tools, nullptr);
    h.sounds.calls.clear();
    bool pressedBehindTheBox = false;
    {
        QDialog box(h.view.get());
        QTimer::singleShot(0, &box, [&] {
            pressedBehindTheBox = QApplication::activeModalWidget() == &box;
            tools->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents();
            box.accept();
        });
        box.exec();
    }
    ASSERT_TRUE(pressedBehindTheBox) << "the press came when no modal box was open";
    QCoreApplication::processEvents();
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
    EXPECT_FALSE(h.Session().played[0]);
    EXPECT_TRUE(std::none_of(h.sounds.calls.begin(), h.sounds.calls.end(),
                             [](const Call& c) { return c.number != SOUND_INTRO; }));

    // With the box gone, the same press chooses the category.
    Press(Named("TOOLS"));
    EXPECT_EQ(h.Session().mode, ScreenMode::Play);
    EXPECT_EQ(h.Session().category, 0);
}

// "Right." is told with the answer. When the focus comes back from a dialog
// the screen is told as it is: the word shown, with nothing of the answer.
TEST_F(AccessiblePresses, AfterADialogTheScreenIsToldAsItIsWithoutTheAnswersRight)
{
    Focus();
    Press(Named("IN THE CITY"));
    Press(Named(Row().right));
    ASSERT_EQ(h.Session().wordStep, 1);
    ASSERT_TRUE(Screen()->text(QAccessible::Description).startsWith("Right. Points: 4. IN THE CITY. "))
        << Screen()->text(QAccessible::Description).toStdString();
    const std::vector<QString> names = Names();
    ASSERT_EQ(names.size(), 6u);
    const QString asItIs = QString("Points: 4. IN THE CITY. ") + Row().spanish + ". " + names[3] + ", " +
        names[4] + ", " + names[5] + ".";
    {
        QDialog box(h.view.get());
        QTimer::singleShot(0, &box, [&box] { box.accept(); });
        box.exec();
    }
    sent.clear();
    // The window system gives the focus back to the game.
    Focus();
    ASSERT_TRUE(h.view->hasFocus());
    EXPECT_EQ(Screen()->text(QAccessible::Description), asItIs);
    EXPECT_TRUE(Screen()->state().focused);
    EXPECT_EQ(Names(), names);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back().type, QAccessible::Focus);
    EXPECT_EQ(sent.back().name, "Play");

    // Told once more, it is the same.
    {
        QDialog box(h.view.get());
        QTimer::singleShot(0, &box, [&box] { box.accept(); });
        box.exec();
    }
    Focus();
    EXPECT_EQ(Screen()->text(QAccessible::Description), asItIs);
}

TEST_F(AccessibleView, ScreenChangesAreAnnounced)
{
    Focus();
    // Reading the Menu first, as a screen reader does at the start.
    ASSERT_FALSE(Children().empty());
    const auto count = [](QAccessible::Event type, const QString& name) {
        return std::count_if(sent.begin(), sent.end(),
                             [&](const Sent& e) { return e.type == type && (name.isNull() || e.name == name); });
    };
    const auto focusedScreen = [&] {
        QAccessibleInterface* screen = Screen();
        return screen ? screen->text(QAccessible::Description) : QString();
    };
    sent.clear();
    Press(Named("TOOLS"));
    // The Menu's pane and its ten go, the Play screen's pane and its six
    // come, and the focus is on the new pane, which says the screen.
    EXPECT_EQ(count(QAccessible::ObjectDestroyed, QString()), 11);
    EXPECT_EQ(count(QAccessible::ObjectDestroyed, "MONTHS"), 1);
    EXPECT_EQ(count(QAccessible::ObjectCreated, QString()), 7);
    EXPECT_EQ(count(QAccessible::ObjectCreated, "Points: 4"), 1);
    EXPECT_EQ(count(QAccessible::ObjectCreated, Row().right), 1);
    ASSERT_EQ(count(QAccessible::Focus, "Play"), 1);
    EXPECT_EQ(sent.back().type, QAccessible::Focus);
    EXPECT_TRUE(Screen()->state().focused);
    const std::vector<QString> names = Names();
    ASSERT_EQ(names.size(), 6u);
    const QString words = names[3] + ", " + names[4] + ", " + names[5] + ".";
    EXPECT_EQ(focusedScreen(), QString("Points: 4. TOOLS. ") + Row().spanish + ". " + words);

    // A wrong answer: the same word, told again with its new points.
    sent.clear();
    Press(Named(Row().wrong1));
    EXPECT_EQ(count(QAccessible::Focus, "Play"), 1);
    EXPECT_EQ(focusedScreen(), QString("Points: 2. TOOLS. ") + Row().spanish + ". " + words);
    EXPECT_EQ(Names(), (std::vector<QString>{"Points: 2", names[1], names[2], names[3], names[4], names[5]}));

    // A right answer: that it was right, then the next word.
    sent.clear();
    const QString before = Row().spanish;
    Press(Named(Row().right));
    EXPECT_EQ(count(QAccessible::Focus, "Play"), 1);
    EXPECT_NE(before, QString(Row().spanish));
    EXPECT_TRUE(focusedScreen().startsWith(QString("Right. Points: 4. TOOLS. ") + Row().spanish + ". "))
        << focusedScreen().toStdString();

    // A repaint of the same screen tells nothing.
    sent.clear();
    h.view->repaint();
    EXPECT_TRUE(sent.empty());
}

// The Menu shown while the window's size settles is a picture that takes no
// key (the frame holds the first paint): the bus tells no screen until the
// game begins at the release, and then tells the Menu, with the focus on it.
TEST_F(AccessibleView, TheMenuIsToldWhenTheGameBeginsNotWhileItsPictureIsHeld)
{
    CRecordingSoundPlayer sounds;
    CVerbolandiaView held(sounds, nullptr, CVerbolandiaView::FirstPaint::AtBegin);
    held.resize(1000, 700);
    held.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&held));
    held.activateWindow();
    held.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&held));
    QCoreApplication::processEvents();
    ASSERT_TRUE(held.Readout().LayoutDone()) << "the exposure drew no picture";
    const auto told = [](QAccessible::Event type) {
        return std::count_if(sent.begin(), sent.end(),
                             [type](const Sent& e) { return e.type == type && e.name == "Menu"; });
    };
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&held);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->childCount(), 0) << "a picture's screen is in the tree";
    EXPECT_EQ(told(QAccessible::ObjectCreated), 0);
    EXPECT_EQ(told(QAccessible::Focus), 0);

    sent.clear();
    ASSERT_TRUE(held.Begin());
    ASSERT_EQ(view->childCount(), 1);
    EXPECT_EQ(view->child(0)->text(QAccessible::Name), "Menu");
    EXPECT_EQ(view->child(0)->childCount(), 10);
    EXPECT_EQ(told(QAccessible::ObjectCreated), 1);
    EXPECT_EQ(told(QAccessible::Focus), 1);
}

// What each screen says when it comes, written out from what it shows.
TEST_F(AccessibleView, EachScreenSaysWhatASightedPlayerTakesInFirst)
{
    Focus();
    ASSERT_FALSE(Children().empty());
    EXPECT_EQ(Screen()->text(QAccessible::Description), "Total Score is: 0 For: 0 Categories. TOOLS.");

    h.Key(Qt::Key_F1);
    const QString page = Screen()->text(QAccessible::Description);
    EXPECT_TRUE(page.startsWith("Page 1. Introduction to VERBOLANDIA. The object of this game is"))
        << page.toStdString();
    // The whole page, line by line.
    for (const QString& line : Names()) {
        if (line == "1")
            continue;
        EXPECT_TRUE(page.contains(line)) << line.toStdString();
    }
    h.Key(Qt::Key_PageDown);
    EXPECT_TRUE(Screen()->text(QAccessible::Description).startsWith("Page 2. "));
    h.Key(Qt::Key_End);

    // Five right answers in TOOLS, the first at the second try: 2 + 4 x 4.
    Press(Named("TOOLS"));
    for (int word = 0; word < 5; ++word) {
        if (word == 0)
            Press(Named(Row().wrong1));
        Press(Named(Row().right));
    }
    EXPECT_EQ(Screen()->text(QAccessible::Description),
              "Right. Total Score is: 18 For: 1 Categories. Average is: 18 (out of 20). MONTHS.");
}

// The keys of a screen-reader player: the focus goes from the screen's pane
// through its buttons, and Return presses the one in focus.
TEST_F(AccessibleView, TabMovesTheFocusThroughTheButtonsAndReturnPressesIt)
{
    Focus();
    ASSERT_FALSE(Children().empty());
    const auto focusedName = [&]() -> QString {
        QAccessibleInterface* f = View()->focusChild();
        return f ? f->text(QAccessible::Name) : QString();
    };
    const QImage before = h.view->Readout().BackBuffer().copy();
    std::vector<QString> order;
    for (int i = 0; i < 7; ++i) {
        sent.clear();
        h.Key(Qt::Key_Tab);
        order.push_back(focusedName());
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].type, QAccessible::Focus);
        EXPECT_EQ(sent[0].name, order.back());
    }
    EXPECT_EQ(order,
              (std::vector<QString>{"TOOLS", "MONTHS", "IN THE CITY", "CAR PARTS", "ENGINEERING", "IN A DAY",
                                    "TOOLS"}));
    // Exactly one element is focused, and nothing drawn has changed.
    int focused = Screen()->state().focused ? 1 : 0;
    for (QAccessibleInterface* c : Children())
        focused += c->state().focused ? 1 : 0;
    EXPECT_EQ(focused, 1);
    EXPECT_EQ(h.view->Readout().BackBuffer(), before);

    // Shift+Tab goes back round; Return presses MONTHS, as a click on it does.
    h.Key(Qt::Key_Backtab);
    EXPECT_EQ(focusedName(), "IN A DAY");
    h.Key(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusedName(), "ENGINEERING");
    h.Key(Qt::Key_Tab);
    h.Key(Qt::Key_Tab);
    h.Key(Qt::Key_Tab);
    EXPECT_EQ(focusedName(), "MONTHS");
    h.sounds.calls.clear();
    h.Key(Qt::Key_Return);
    QCoreApplication::processEvents();
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    EXPECT_EQ(h.Session().category, 1);
    EXPECT_EQ(focusedName(), "Play") << "a new screen puts the focus on its pane";

    // On the Play screen: the Spanish word first, then the choices in order.
    const std::vector<QString> names = Names();
    std::vector<QString> buttons;
    for (int i = 0; i < 4; ++i) {
        h.Key(Qt::Key_Tab);
        buttons.push_back(focusedName());
    }
    EXPECT_EQ(buttons, (std::vector<QString>{names[2], names[3], names[4], names[5]}));
    // Space on the Spanish word says it again, as a click on it does.
    h.Key(Qt::Key_Tab);
    h.sounds.calls.clear();
    h.Key(Qt::Key_Space);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.sounds.calls, (std::vector<Call>{{Row().sound, Mode::Wait}}));

    // A played category is passed over.
    Press(Named(Row().right));
    for (int word = 1; word < 5; ++word)
        Press(Named(Row().right));
    ASSERT_EQ(h.Session().mode, ScreenMode::Menu);
    order.clear();
    for (int i = 0; i < 6; ++i) {
        h.Key(Qt::Key_Tab);
        order.push_back(focusedName());
    }
    EXPECT_EQ(order,
              (std::vector<QString>{"TOOLS", "IN THE CITY", "CAR PARTS", "ENGINEERING", "IN A DAY", "TOOLS"}));
}

// With no assistive technology listening, Tab, Space and Return do nothing,
// and the five keys of the game do what they always did.
TEST_F(AccessibleView, WithoutAnAssistiveTechnologyTheKeysAreTheGamesAlone)
{
    Focus();
    ASSERT_FALSE(Children().empty());
    listening = false;
    const QImage before = h.view->Readout().BackBuffer().copy();
    for (Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Tab,
                        Qt::Key_Return, Qt::Key_Space}) {
        h.Key(key);
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
    EXPECT_TRUE(h.sounds.calls.empty() ||
                std::all_of(h.sounds.calls.begin(), h.sounds.calls.end(),
                            [](const Call& c) { return c.number == SOUND_INTRO; }));
    EXPECT_EQ(h.view->Readout().BackBuffer(), before);
    EXPECT_TRUE(sent.empty());
    h.Key(Qt::Key_F1);
    EXPECT_EQ(h.Session().mode, ScreenMode::Instructions);
    h.Key(Qt::Key_End);
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);

    // Listening again, the keys act: the focus goes to the first category.
    listening = true;
    h.Key(Qt::Key_Tab);
    h.Key(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(h.Session().mode, ScreenMode::Play);
    EXPECT_EQ(h.Session().category, 0);
}

TEST_F(AccessibleView, NothingIsSentWithoutAnAssistiveTechnology)
{
    ASSERT_FALSE(Children().empty());
    listening = false;
    sent.clear();
    Press(Named("TOOLS"));
    Press(Named(Row().wrong1));
    h.Key(Qt::Key_End);
    EXPECT_TRUE(sent.empty());
    // The tree is still right when read.
    EXPECT_EQ(Children().at(0)->text(QAccessible::Name), "Points: 2");
}

TEST_F(AccessibleView, InstructionsAreReadPageByPage)
{
    h.Key(Qt::Key_F1);
    ASSERT_EQ(h.Session().mode, ScreenMode::Instructions);
    std::vector<QString> names = Names();
    ASSERT_GE(names.size(), 3u);
    EXPECT_EQ(names.front(), "Introduction to VERBOLANDIA");
    EXPECT_TRUE(names[1].startsWith("The object of this game is")) << names[1].toStdString();
    EXPECT_EQ(names.back(), "1");
    const std::vector<QAccessibleInterface*> lines = Children();
    for (QAccessibleInterface* line : lines) {
        EXPECT_EQ(line->role(), QAccessible::StaticText);
        EXPECT_GT(Ink(h, Local(line)), 0) << line->text(QAccessible::Name).toStdString();
    }
    // In reading order: each line below the one before.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i)
        EXPECT_GT(Local(lines[i]).top(), Local(lines[i - 1]).top()) << i;

    sent.clear();
    h.Key(Qt::Key_PageDown);
    names = Names();
    EXPECT_EQ(names.back(), "2");
    EXPECT_NE(names.front(), "Introduction to VERBOLANDIA");
    const auto created = std::count_if(sent.begin(), sent.end(),
                                       [](const Sent& e) { return e.type == QAccessible::ObjectCreated; });
    // The page's pane and each of its lines.
    EXPECT_EQ(static_cast<std::size_t>(created), names.size() + 1);

    // Page Up twice wraps to the last page, whose number the screen shows.
    h.Key(Qt::Key_PageUp);
    h.Key(Qt::Key_PageUp);
    EXPECT_EQ(Names().back(), QString::number(h.View().Readout().ScreenPages().pageCount));
    EXPECT_GT(h.View().Readout().ScreenPages().pageCount, 2);

    h.Key(Qt::Key_End);
    EXPECT_EQ(Names().front(), "VERBOLANDIA");
}

} // namespace
