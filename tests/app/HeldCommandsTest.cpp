// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar as an assistive technology reaches it: its items pressed
// through their accessibility interfaces, as the accessibility bus presses
// them, while a right answer's sound is waited for; and the Sounds items'
// checked state.
#include "FrameHarness.h"

#include "app/MenuItemAccessible.h"
#include "game/SoundIds.h"
#include "game/WordTable.h"
#include "screens/ViewAccessibility.h"

#include <QAccessible>
#include <QMenu>

using namespace verbolandia;

namespace {

// Installed before the first view or menu item is read, as in the program:
// the toolkit keeps an interface once made.
class ChoiceItemsInstalled final : public ::testing::Environment {
public:
    void SetUp() override
    {
        InstallViewAccessibility();
        InstallMenuItemAccessibility();
    }
};
[[maybe_unused]] ::testing::Environment* const choiceItemsInstalled =
    ::testing::AddGlobalTestEnvironment(new ChoiceItemsInstalled);

QString WithoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

// The item of the menu bar's menu, as the toolkit's accessibility tree has it.
QAccessibleInterface* MenuItem(const CFrameHarness& h, const QString& menuTitle, const QString& itemName)
{
    for (QAction* entry : h.frame->menuBar()->actions()) {
        if (WithoutMnemonic(entry->text()) != menuTitle || !entry->menu())
            continue;
        QAccessibleInterface* menu = QAccessible::queryAccessibleInterface(entry->menu());
        for (int i = 0; menu && i < menu->childCount(); ++i)
            if (QAccessibleInterface* item = menu->child(i); item && item->text(QAccessible::Name) == itemName)
                return item;
    }
    ADD_FAILURE() << "no item " << itemName.toStdString() << " in " << menuTitle.toStdString();
    return nullptr;
}

void PressItem(QAccessibleInterface* item)
{
    ASSERT_NE(item, nullptr);
    ASSERT_NE(item->actionInterface(), nullptr);
    item->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TEST(HeldCommands, ACommandPressedDuringAWaitedSoundIsCarriedOutAfterThePress)
{
    struct Case {
        const char* menu;
        const char* item;
        // Whether the command has been carried out, read in the frame.
        std::function<bool(const CFrameHarness&)> done;
    };
    const Case cases[] = {
        {"Sounds", "Beep", [](const CFrameHarness& h) { return !h.Session().applause; }},
        {"File", "Exit", [](const CFrameHarness& h) { return !h.frame->isVisible(); }},
        {"Help", "About Verbolandia...",
         [](const CFrameHarness&) { return QApplication::activeModalWidget() != nullptr; }},
    };
    for (const Case& c : cases) {
        CFrameHarness h;
        h.Command(ID_SOUNDS_APPLAUSE).trigger();
        h.ChooseFirstCategory();
        ASSERT_EQ(h.Session().mode, ScreenMode::Play) << c.item;
        const int step = h.Session().wordStep;
        bool doneDuringTheSound = true;
        int stepWhenDone = -1;
        h.sounds.whileWaiting = [&](int number) {
            if (number != SOUND_APPLAUSE)
                return;
            PressItem(MenuItem(h, c.menu, c.item));
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            doneDuringTheSound = c.done(h);
        };
        CModalWatcher watcher;
        const int dialogs = watcher.Run(
            [&] {
                h.AnswerRight();
                if (c.done(h))
                    stepWhenDone = h.Session().wordStep;
            },
            [&](QWidget&) { stepWhenDone = h.Session().wordStep; });
        EXPECT_FALSE(doneDuringTheSound) << c.item << " was carried out in the middle of the right answer";
        EXPECT_EQ(stepWhenDone, step + 1) << c.item << " was not carried out after the right answer";
        EXPECT_EQ(dialogs, std::string(c.item) == "About Verbolandia..." ? 1 : 0) << c.item;
    }
}

// The screen's element of that name, as the accessibility tree has it.
QAccessibleInterface* Element(const CFrameHarness& h, const QString& name)
{
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(&h.View());
    QAccessibleInterface* screen = view && view->childCount() == 1 ? view->child(0) : nullptr;
    for (int i = 0; screen && i < screen->childCount(); ++i)
        if (screen->child(i)->text(QAccessible::Name) == name)
            return screen->child(i);
    ADD_FAILURE() << "no element " << name.toStdString();
    return nullptr;
}

TEST(HeldCommands, PressesAndCommandsFromTheBusKeepTheirOrder)
{
    // During the beep of a right answer, the Applause command and a press on
    // the Spanish word arrive over the bus, in either order. Both wait for
    // the answer; then they come in the order they arrived: the next word's
    // pronunciation, played for the press, hears the applause chosen or not.
    for (const bool commandFirst : {true, false}) {
        CFrameHarness h;
        h.ChooseFirstCategory();
        ASSERT_EQ(h.Session().mode, ScreenMode::Play);
        const QString spanish =
            QString::fromLatin1(CWordTable::Word(h.Session().category, h.Session().CurrentWordRow(), 0));
        std::vector<int> waits;
        int applauseAtThePronunciation = -1;
        h.sounds.whileWaiting = [&](int number) {
            waits.push_back(number);
            if (number == SOUND_BEEP && waits.size() == 1) {
                if (commandFirst)
                    PressItem(MenuItem(h, "Sounds", "Applause"));
                Element(h, spanish)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                if (!commandFirst)
                    PressItem(MenuItem(h, "Sounds", "Applause"));
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                EXPECT_FALSE(h.Session().applause) << "the command came in the middle of the answer";
            } else {
                applauseAtThePronunciation = h.Session().applause;
            }
        };
        h.AnswerRight();
        QCoreApplication::processEvents();
        ASSERT_EQ(waits.size(), 2u) << commandFirst;
        EXPECT_EQ(waits[0], SOUND_BEEP);
        // The press on the Spanish word's oval, judged on the next word's screen.
        EXPECT_EQ(waits[1], CWordTable::WordSoundId(h.Session().category, h.Session().CurrentWordRow()));
        EXPECT_EQ(applauseAtThePronunciation, commandFirst ? 1 : 0) << commandFirst;
        EXPECT_TRUE(h.Session().applause);
    }
}

TEST(HeldCommands, TheSoundsItemInUseReadsAsChecked)
{
    CFrameHarness h;
    struct Step {
        int command; // 0: as the frame starts
        bool applauseChecked;
        bool beepChecked;
    };
    for (const Step& step :
         {Step{0, false, true}, Step{ID_SOUNDS_APPLAUSE, true, false}, Step{ID_SOUNDS_BEEP, false, true}}) {
        if (step.command)
            h.Command(step.command).trigger();
        QAccessibleInterface* applause = MenuItem(h, "Sounds", "Applause");
        QAccessibleInterface* beep = MenuItem(h, "Sounds", "Beep");
        ASSERT_NE(applause, nullptr);
        ASSERT_NE(beep, nullptr);
        EXPECT_TRUE(applause->state().checkable);
        EXPECT_EQ(applause->state().checked, step.applauseChecked) << step.command;
        EXPECT_EQ(beep->state().checked, step.beepChecked) << step.command;
        // The item in use is the greyed one, as the menu shows it.
        EXPECT_EQ(applause->state().disabled, step.applauseChecked) << step.command;
        EXPECT_EQ(applause->role(), QAccessible::MenuItem);
    }
    // Nothing drawn marks them: the actions stay uncheckable.
    EXPECT_FALSE(h.Command(ID_SOUNDS_APPLAUSE).isCheckable());
    EXPECT_FALSE(h.Command(ID_SOUNDS_BEEP).isCheckable());
}

} // namespace

namespace {

// Alt+F4 is a key like the others: pressed while a right answer's sound is
// waited for, it ends the program once the sound has ended and the answer
// has counted, as File > Exit does then.
TEST(HeldCommands, AltF4DuringAWaitedSoundClosesTheWindowAfterTheSound)
{
    CFrameHarness h;
    h.ChooseFirstCategory();
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    h.sounds.endsByItself = false;
    const int step = h.Session().wordStep;
    h.AnswerRight();
    ASSERT_TRUE(h.sounds.Waiting());
    QTest::keyClick(&h.View(), Qt::Key_F4, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(h.frame->isVisible()) << "the window closed in the middle of the sound";
    EXPECT_EQ(h.Session().wordStep, step);
    h.sounds.End();
    QApplication::processEvents();
    EXPECT_EQ(h.Session().wordStep, step + 1) << "the answer did not count first";
    EXPECT_FALSE(h.frame->isVisible()) << "Alt+F4 was not carried out after the sound";
}

} // namespace
