// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The menu bar by keys: F10 and a lone Alt put the focus on it, the arrows
// move through the menus and their items (greyed ones included, which cannot
// be chosen), Escape leaves, and every mnemonic opens or chooses. Keys are
// sent where the window system sends them: to the open menu, else to the
// widget with the focus.
#include "FrameHarness.h"

#include "app/MenuItemAccessible.h"
#include "screens/ViewAccessibility.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

#include <memory>
#include <utility>
#include <vector>

using namespace verbolandia;

namespace {

class MenuItemsInstalled final : public ::testing::Environment {
public:
    void SetUp() override
    {
        InstallViewAccessibility();
        InstallMenuItemAccessibility();
    }
};
[[maybe_unused]] ::testing::Environment* const menuItemsInstalled =
    ::testing::AddGlobalTestEnvironment(new MenuItemsInstalled);

QWidget* KeyTarget(const CFrameHarness& h)
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget* focus = QApplication::focusWidget())
        return focus;
    return &h.View();
}

void Key(const CFrameHarness& h, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(KeyTarget(h), key, modifiers);
    QApplication::processEvents();
}

// Alt pressed and released with no key between, as the window system tells
// it: the press carries the modifier it sets, the release none.
void LoneAlt(const CFrameHarness& h)
{
    QWidget* target = KeyTarget(h);
    QTest::keyPress(target, Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(KeyTarget(h), Qt::Key_Alt, Qt::NoModifier);
    QApplication::processEvents();
}

QAction* Title(const CFrameHarness& h, const QString& text)
{
    for (QAction* entry : h.frame->menuBar()->actions())
        if (entry->text() == text)
            return entry;
    ADD_FAILURE() << "no menu " << text.toStdString();
    return nullptr;
}

// The menu open now, or nullptr.
QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }

QString ActiveItem()
{
    QMenu* menu = OpenMenu();
    QAction* active = menu ? menu->activeAction() : nullptr;
    return active ? active->text() : QString();
}

void CloseMenus()
{
    while (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    QApplication::processEvents();
}

TEST(MenuKeys, F10AndALoneAltPutTheFocusOnTheMenuBarAndEscapeGivesItBack)
{
    struct Way {
        const char* what;
        void (*enter)(const CFrameHarness&);
    };
    for (const Way& way : {Way{"F10", [](const CFrameHarness& h) { Key(h, Qt::Key_F10); }}, Way{"Alt", LoneAlt}}) {
        CFrameHarness h;
        ASSERT_EQ(QApplication::focusWidget(), &h.View());
        way.enter(h);
        EXPECT_EQ(QApplication::focusWidget(), h.frame->menuBar()) << way.what;
        EXPECT_EQ(h.frame->menuBar()->activeAction(), Title(h, "&File")) << way.what;
        EXPECT_EQ(OpenMenu(), nullptr) << way.what << ": a menu opened";
        Key(h, Qt::Key_Escape);
        EXPECT_EQ(QApplication::focusWidget(), &h.View()) << way.what;
        EXPECT_EQ(h.frame->menuBar()->activeAction(), nullptr) << way.what;
        // The same key again, then once more: on and off the menu bar.
        way.enter(h);
        EXPECT_EQ(QApplication::focusWidget(), h.frame->menuBar()) << way.what;
        way.enter(h);
        EXPECT_EQ(QApplication::focusWidget(), &h.View()) << way.what << ": pressed again";
        // The game saw none of it.
        EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
        EXPECT_TRUE(h.sounds.calls.size() <= 1) << "only the introduction plays";
    }
}

TEST(MenuKeys, AltHeldWithAnotherKeyIsNoLoneAlt)
{
    CFrameHarness h;
    QTest::keyPress(&h.View(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyClick(&h.View(), Qt::Key_Z, Qt::AltModifier);
    QTest::keyRelease(&h.View(), Qt::Key_Alt, Qt::NoModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), &h.View());
    EXPECT_EQ(h.frame->menuBar()->activeAction(), nullptr);
}

TEST(MenuKeys, TheArrowsMoveThroughTheMenusAndStopOnAGreyedItemThatCannotBeChosen)
{
    CFrameHarness h;
    ASSERT_FALSE(h.Command(ID_SOUNDS_BEEP).isEnabled()) << "Beep is in use at start";
    Key(h, Qt::Key_F10);
    Key(h, Qt::Key_Right);
    EXPECT_EQ(h.frame->menuBar()->activeAction(), Title(h, "Sounds"));
    Key(h, Qt::Key_Down);
    ASSERT_NE(OpenMenu(), nullptr) << "Down opened no menu";
    EXPECT_EQ(OpenMenu(), Title(h, "Sounds")->menu());
    EXPECT_EQ(ActiveItem(), "Applause");
    Key(h, Qt::Key_Down);
    EXPECT_EQ(ActiveItem(), "Beep") << "the arrow skipped the greyed item";
    // Return on the greyed item chooses nothing.
    Key(h, Qt::Key_Return);
    EXPECT_FALSE(h.Command(ID_SOUNDS_BEEP).isEnabled());
    EXPECT_TRUE(h.Command(ID_SOUNDS_APPLAUSE).isEnabled());
    // Escape closes the menu, back to its title; Escape again leaves.
    Key(h, Qt::Key_Escape);
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), h.frame->menuBar());
    EXPECT_EQ(h.frame->menuBar()->activeAction(), Title(h, "Sounds"));
    Key(h, Qt::Key_Escape);
    EXPECT_EQ(QApplication::focusWidget(), &h.View());

    // Left from File wraps round to Help.
    Key(h, Qt::Key_F10);
    Key(h, Qt::Key_Left);
    EXPECT_EQ(h.frame->menuBar()->activeAction(), Title(h, "&Help"));
    Key(h, Qt::Key_Left);
    EXPECT_EQ(h.frame->menuBar()->activeAction(), Title(h, "Sounds"));
    Key(h, Qt::Key_Return);
    ASSERT_EQ(OpenMenu(), Title(h, "Sounds")->menu());
    EXPECT_EQ(ActiveItem(), "Applause");
    Key(h, Qt::Key_Return);
    EXPECT_EQ(OpenMenu(), nullptr) << "choosing an item closes the menu";
    EXPECT_FALSE(h.Command(ID_SOUNDS_APPLAUSE).isEnabled()) << "Applause was not chosen";
    EXPECT_TRUE(h.Command(ID_SOUNDS_BEEP).isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), &h.View()) << "the focus did not come back to the game";
}

TEST(MenuKeys, EveryMnemonicOpensItsMenuOrChoosesItsItem)
{
    CFrameHarness h;
    struct Case {
        Qt::Key key;
        const char* menu; // the title of the menu it opens, or none
    };
    for (const Case& c : {Case{Qt::Key_F, "&File"}, Case{Qt::Key_H, "&Help"}, Case{Qt::Key_S, nullptr}}) {
        Key(h, c.key, Qt::AltModifier);
        if (c.menu)
            EXPECT_EQ(OpenMenu(), Title(h, c.menu)->menu()) << c.menu;
        else
            EXPECT_EQ(OpenMenu(), nullptr) << "Sounds has no mnemonic";
        CloseMenus();
    }

    // The items: About's and Print's open their dialogs, Exit's closes. A
    // window manager gives the window back its activation when a dialog
    // closes; the offscreen platform is told so.
    const auto activate = [&h] {
        h.frame->activateWindow();
        QApplication::processEvents();
    };
    CModalWatcher watcher;
    QString about;
    EXPECT_EQ(watcher.Run(
                  [&] {
                      Key(h, Qt::Key_H, Qt::AltModifier);
                      Key(h, Qt::Key_A);
                  },
                  [&](QWidget& w) { about = w.windowTitle(); }),
              1);
    EXPECT_EQ(about, "About Verbolandia");
    activate();
    EXPECT_EQ(watcher.Run([&] {
        Key(h, Qt::Key_F, Qt::AltModifier);
        Key(h, Qt::Key_P);
    }),
              1)
        << "File > Print by its mnemonic showed no print dialog";
    activate();
    ASSERT_TRUE(h.frame->isVisible());
    Key(h, Qt::Key_F, Qt::AltModifier);
    Key(h, Qt::Key_X);
    EXPECT_FALSE(h.frame->isVisible()) << "File > Exit by its mnemonic left the window open";
}

TEST(MenuKeys, F10LeavesTheGamesKeysAsTheyWere)
{
    CFrameHarness h;
    Key(h, Qt::Key_F10);
    Key(h, Qt::Key_Escape);
    ASSERT_EQ(QApplication::focusWidget(), &h.View());
    Key(h, Qt::Key_F1);
    EXPECT_EQ(h.Session().mode, ScreenMode::Instructions) << "F1 after the menu bar was left";
    Key(h, Qt::Key_End);
    EXPECT_EQ(h.Session().mode, ScreenMode::Menu);
}

// What a reader is told of the menus' items.
TEST(MenuItems, TheNameIsTheDrawnTextWithoutMarkerOrShortcutColumn)
{
    struct Case {
        const char* text;
        const char* name;
    };
    for (const Case& c : {Case{"&Print...\tCtrl+P", "Print..."}, Case{"E&xit", "Exit"},
                          Case{"&About Verbolandia...", "About Verbolandia..."}, Case{"Applause", "Applause"},
                          Case{"Salt && &Pepper", "Salt & Pepper"}, Case{"Tab\t", "Tab"}})
        EXPECT_EQ(MenuItemName(QString::fromUtf8(c.text)), QString::fromUtf8(c.name)) << c.text;
}

QAccessibleInterface* Item(const CFrameHarness& h, const QString& title, const QString& name)
{
    QAction* entry = Title(h, title);
    QAccessibleInterface* menu = entry ? QAccessible::queryAccessibleInterface(entry->menu()) : nullptr;
    for (int i = 0; menu && i < menu->childCount(); ++i)
        if (QAccessibleInterface* item = menu->child(i); item && item->text(QAccessible::Name) == name)
            return item;
    ADD_FAILURE() << "no item " << name.toStdString() << " in " << title.toStdString();
    return nullptr;
}

TEST(MenuItems, TheShortcutIsToldAsTheAcceleratorAndTheMnemonicAsTheKeyBinding)
{
    CFrameHarness h;
    struct Case {
        const char* menu;
        const char* name;
        const char* accelerator;
        const char* binding;
    };
    for (const Case& c : {Case{"&File", "Print...", "Ctrl+P", "p;;<Control>p"}, Case{"&File", "Exit", "", "x;;"},
                          Case{"Sounds", "Beep", "", ";;"}, Case{"&Help", "About Verbolandia...", "", "a;;"}}) {
        QAccessibleInterface* item = Item(h, c.menu, c.name);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->role(), QAccessible::MenuItem) << c.name;
        EXPECT_EQ(item->text(QAccessible::Accelerator), c.accelerator) << c.name;
        ASSERT_NE(item->actionInterface(), nullptr) << c.name;
        EXPECT_EQ(item->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
                  QStringList{c.binding})
            << c.name;
    }
}

TEST(MenuItems, TheGreyedItemTheArrowsReachHasTheFocusAndReadsUnavailableAndChecked)
{
    CFrameHarness h;
    Key(h, Qt::Key_F10);
    Key(h, Qt::Key_Right);
    Key(h, Qt::Key_Down);
    Key(h, Qt::Key_Down);
    ASSERT_EQ(ActiveItem(), "Beep");
    QAccessibleInterface* beep = Item(h, "Sounds", "Beep");
    QAccessibleInterface* applause = Item(h, "Sounds", "Applause");
    ASSERT_NE(beep, nullptr);
    ASSERT_NE(applause, nullptr);
    EXPECT_TRUE(beep->state().focused);
    EXPECT_TRUE(beep->state().disabled);
    EXPECT_TRUE(beep->state().checked);
    EXPECT_FALSE(applause->state().focused);
    EXPECT_FALSE(applause->state().disabled);
    EXPECT_FALSE(applause->state().checked);
    CloseMenus();
}

// What the frame tells an assistive technology, recorded in place of the
// accessibility bus.
std::vector<std::pair<QAccessible::Event, QString>> told;
struct CRecordingOutlet {
    CRecordingOutlet()
        : replaced(ReplaceMenuAccessibilityOutlet(
              {[] { return true; },
               [](QAccessibleEvent* event) {
                   QAccessibleInterface* iface = event->accessibleInterface();
                   told.emplace_back(event->type(), iface ? iface->text(QAccessible::Name) : QString());
                   if (iface && event->type() == QAccessible::ObjectShow) {
                       EXPECT_EQ(iface->role(), QAccessible::Notification);
                       EXPECT_NE(iface->parent(), nullptr);
                   }
               }}))
    {
        told.clear();
    }
    ~CRecordingOutlet() { ReplaceMenuAccessibilityOutlet(replaced); }
    std::vector<QString> Shown() const
    {
        std::vector<QString> shown;
        for (const auto& [type, name] : told)
            if (type == QAccessible::ObjectShow)
                shown.push_back(name);
        return shown;
    }
    CMenuAccessibilityOutlet replaced;
};

TEST(MenuItems, AChoiceMadeIsToldInWordsOnceTheFocusIsBack)
{
    CFrameHarness h;
    CRecordingOutlet outlet;
    // Beep is in use: choosing it again tells nothing.
    h.Command(ID_SOUNDS_BEEP).trigger();
    QApplication::processEvents();
    EXPECT_TRUE(outlet.Shown().empty());

    Key(h, Qt::Key_F10);
    Key(h, Qt::Key_Right);
    Key(h, Qt::Key_Down);
    ASSERT_EQ(ActiveItem(), "Applause");
    Key(h, Qt::Key_Return);
    // Told from the event loop, after the focus came back to the game.
    QApplication::processEvents();
    EXPECT_EQ(outlet.Shown(), std::vector<QString>{"Applause is now the sound of a right answer."});

    h.Command(ID_SOUNDS_BEEP).trigger();
    QApplication::processEvents();
    EXPECT_EQ(outlet.Shown(),
              (std::vector<QString>{"Applause is now the sound of a right answer.",
                                    "Beep is now the sound of a right answer."}));
}

} // namespace

namespace {

// Stands in for the toolkit's accessibility bridge while a screen reader
// reads the keys: every key press and release the window system sends a
// window is held until Answer, then handed back to that window.
class CHoldingBridge final : public QObject {
public:
    CHoldingBridge() { qApp->installEventFilter(this); }
    ~CHoldingBridge() override { qApp->removeEventFilter(this); }

    void Answer()
    {
        while (!held_.empty()) {
            auto [window, event] = std::move(held_.front());
            held_.erase(held_.begin());
            if (window)
                QCoreApplication::postEvent(window, event.release());
            QApplication::processEvents();
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if ((event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) ||
            !watched->isWindowType() || !event->spontaneous())
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        held_.emplace_back(QPointer<QObject>(watched),
                           std::make_unique<QKeyEvent>(key->type(), key->key(), key->modifiers(), key->text()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QKeyEvent>>> held_;
};

// A key as the window system sends it: to the open menu's window, else to
// the focus window (the active one, where the offscreen platform names no
// focus window after a menu closed), shortcuts tried first.
void WindowKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* popup = QApplication::activePopupWidget();
    QWindow* window = popup ? popup->windowHandle() : QGuiApplication::focusWindow();
    if (!window && QApplication::activeWindow())
        window = QApplication::activeWindow()->windowHandle();
    ASSERT_NE(window, nullptr);
    QTest::keyClick(window, key, modifiers);
}

TEST(MenuKeys, AMnemonicTypedBehindKeysAScreenReaderHoldsActsAfterThem)
{
    CFrameHarness h;
    CHoldingBridge bridge;
    // Where an assistive technology listens, the frame knows from the start
    // that keys are held; on this platform, which has no accessibility bus,
    // from the first key handed back.
    WindowKey(Qt::Key_Shift);
    bridge.Answer();
    WindowKey(Qt::Key_H, Qt::AltModifier);
    bridge.Answer();
    ASSERT_EQ(OpenMenu(), Title(h, "&Help")->menu());
    // Typed faster than the screen reader answers: the Escapes close Help
    // and leave the menu bar, then Alt+F opens File.
    WindowKey(Qt::Key_Escape);
    WindowKey(Qt::Key_Escape);
    WindowKey(Qt::Key_F, Qt::AltModifier);
    bridge.Answer();
    EXPECT_EQ(OpenMenu(), Title(h, "&File")->menu()) << "Alt+F acted before the Escapes typed before it";
    WindowKey(Qt::Key_Escape);
    WindowKey(Qt::Key_Escape);
    bridge.Answer();
    EXPECT_EQ(OpenMenu(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), &h.View()) << "an Escape went to a menu already closed";
    // The game's own keys still reach it.
    WindowKey(Qt::Key_F1);
    bridge.Answer();
    EXPECT_EQ(h.Session().mode, ScreenMode::Instructions);
}

} // namespace
