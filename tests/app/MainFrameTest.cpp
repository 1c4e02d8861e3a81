// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameHarness.h"

#include "app/AboutBox.h"
#include "app/StartUpTrace.h"
#include "screens/StartUpPhase.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

struct MenuEntry {
    QString title;
    std::vector<QString> items; // an empty text stands for a separator
};

std::vector<MenuEntry> ReadMenuBar(const CMainFrame& frame)
{
    std::vector<MenuEntry> menus;
    for (QAction* entry : frame.menuBar()->actions()) {
        MenuEntry menu{entry->text(), {}};
        if (entry->menu())
            for (QAction* item : entry->menu()->actions())
                menu.items.push_back(item->isSeparator() ? QString() : item->text());
        menus.push_back(menu);
    }
    return menus;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts the key presses that reach the view's own handler. The modifier
// keys themselves (Ctrl, Shift, Alt pressed on their own) reach it as they
// always have; only the keys they modify are counted.
struct CKeyCounter : QObject {
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Control && key != Qt::Key_Shift && key != Qt::Key_Alt && key != Qt::Key_Meta)
                ++presses;
        }
        return false;
    }
    int presses = 0;
};

struct ScreenSnapshot {
    ScreenMode mode;
    std::int32_t pointsOnOffer;
    std::int32_t currentPage;
    QImage shown;
};

ScreenSnapshot Snapshot(const CFrameHarness& h)
{
    return {h.Session().mode, h.Session().pointsOnOffer, h.View().Readout().CurrentPage(),
            h.View().Readout().BackBuffer().copy()};
}

// Ctrl+O, and in the file dialog: inspect (if given), then the file's name in
// the name box and Open, which checks that the file exists before it closes
// the dialog. (Typed key by key, the box's completer may take the Return.)
// Returns how many modal windows were shown.
int OpenThroughTheDialog(CFrameHarness& h, const QString& path,
                         const std::function<void(QFileDialog&)>& inspect = {})
{
    CModalWatcher watcher;
    return watcher.Run([&] { h.Key(Qt::Key_O, Qt::ControlModifier); },
                       [&](QWidget& w) {
                           auto* dialog = qobject_cast<QFileDialog*>(&w);
                           if (!dialog)
                               return;
                           if (inspect)
                               inspect(*dialog);
                           auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
                           ASSERT_NE(name, nullptr);
                           name->setText(path);
                           static_cast<QDialog*>(dialog)->accept();
                       });
}

}

TEST(MainFrame, MenuBarHoldsExactlyTheCommandsWithTheirTexts)
{
    CFrameHarness h;
    const auto menus = ReadMenuBar(*h.frame);
    ASSERT_EQ(menus.size(), 3u);
    EXPECT_EQ(menus[0].title, "&File");
    EXPECT_EQ(menus[0].items, (std::vector<QString>{"&Print...\tCtrl+P", QString(), "E&xit"}));
    EXPECT_EQ(menus[1].title, "Sounds");
    EXPECT_EQ(menus[1].items, (std::vector<QString>{"Applause", "Beep"}));
    EXPECT_EQ(menus[2].title, "&Help");
    EXPECT_EQ(menus[2].items, (std::vector<QString>{"&About Verbolandia..."}));
    EXPECT_EQ(h.Command(ID_FILE_PRINT).shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
}

TEST(MainFrame, HasNoToolbarNoStatusBarAndNoWindowButtons)
{
    CFrameHarness h;
    EXPECT_TRUE(h.frame->findChildren<QToolBar*>().isEmpty());
    EXPECT_EQ(h.frame->findChild<QStatusBar*>(), nullptr);
    const Qt::WindowFlags flags = h.frame->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (const Qt::WindowType button : {Qt::WindowSystemMenuHint, Qt::WindowMinimizeButtonHint,
                                        Qt::WindowMaximizeButtonHint, Qt::WindowCloseButtonHint})
        EXPECT_FALSE(flags.testFlag(button)) << button;
    EXPECT_TRUE(h.frame->isMaximized());
    EXPECT_FALSE(h.frame->windowIcon().isNull());
}

TEST(MainFrame, SoundsMenuTogglesBetweenApplauseAndBeep)
{
    CFrameHarness h;
    struct Step {
        const char* what;
        int command; // 0: nothing, only open the menu
        bool applauseEnabled;
        bool beepEnabled;
        int applause;
    };
    const Step steps[] = {
        {"at start", 0, true, false, 0},
        {"after Applause", ID_SOUNDS_APPLAUSE, false, true, 1},
        {"after Beep", ID_SOUNDS_BEEP, true, false, 0},
    };
    for (const Step& step : steps) {
        if (step.command)
            h.Command(step.command).trigger();
        h.OpenMenu("Sounds");
        EXPECT_EQ(h.Command(ID_SOUNDS_APPLAUSE).isEnabled(), step.applauseEnabled) << step.what;
        EXPECT_EQ(h.Command(ID_SOUNDS_BEEP).isEnabled(), step.beepEnabled) << step.what;
        EXPECT_EQ(h.Session().applause, step.applause) << step.what;
    }
}

TEST(MainFrame, ChosenSoundIsPlayedAtTheNextRightAnswer)
{
    CFrameHarness h;
    h.Command(ID_SOUNDS_APPLAUSE).trigger();
    h.ChooseFirstCategory();
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    h.sounds.calls.clear();
    h.AnswerRight();
    ASSERT_FALSE(h.sounds.calls.empty());
    EXPECT_EQ(h.sounds.calls.front(), (CRecordingSoundPlayer::Call{108, CRecordingSoundPlayer::Mode::Wait}));

    h.Command(ID_SOUNDS_BEEP).trigger();
    h.sounds.calls.clear();
    h.AnswerRight();
    ASSERT_FALSE(h.sounds.calls.empty());
    EXPECT_EQ(h.sounds.calls.front(), (CRecordingSoundPlayer::Call{106, CRecordingSoundPlayer::Mode::Wait}));
}

TEST(MainFrame, DisabledSoundCommandDoesNothingWhenTriggered)
{
    CFrameHarness h;
    // Beep is greyed while the beep is already chosen; carried out anyway
    // (a stale shortcut, a script), it must not flip the preference.
    h.frame->OnSoundsBeep();
    EXPECT_FALSE(h.Session().applause);
    h.frame->OnSoundsApplause();
    h.frame->OnSoundsApplause();
    EXPECT_TRUE(h.Session().applause);
}

TEST(MainFrame, PlayScreenGreysPrintAndItsShortcutOpensNothing)
{
    CFrameHarness h;
    h.OpenMenu("&File");
    EXPECT_TRUE(h.Command(ID_FILE_PRINT).isEnabled());

    // No menu is opened between the click and the key: the shortcut must
    // still find the command disabled.
    h.ChooseFirstCategory();
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    CModalWatcher watcher;
    EXPECT_EQ(watcher.Run([&] { h.Key(Qt::Key_P, Qt::ControlModifier); }), 0);
    EXPECT_EQ(h.Session().mode, ScreenMode::Play);

    h.OpenMenu("&File");
    EXPECT_FALSE(h.Command(ID_FILE_PRINT).isEnabled());
    EXPECT_TRUE(h.Command(ID_APP_EXIT).isEnabled());
    EXPECT_TRUE(h.Command(ID_APP_ABOUT).isEnabled());
}

TEST(MainFrame, PrintShortcutActsAgainOnceTheCategoryIsOver)
{
    CFrameHarness h;
    h.ChooseFirstCategory();
    h.OpenMenu("&File");
    ASSERT_FALSE(h.Command(ID_FILE_PRINT).isEnabled());
    for (int word = 0; word < 5; ++word)
        h.AnswerRight();
    ASSERT_EQ(h.Session().mode, ScreenMode::Menu);

    // The greyed state is stale now and no menu has been opened since.
    bool printDialog = false;
    CModalWatcher watcher;
    watcher.Run([&] { h.Key(Qt::Key_P, Qt::ControlModifier); },
                [&](QWidget& w) { printDialog = qobject_cast<QPrintDialog*>(&w) != nullptr; });
    EXPECT_TRUE(printDialog);
}

TEST(MainFrame, CtrlPOpensThePrintDialogOnTheMenuAndInstructionsScreens)
{
    for (const bool instructions : {false, true}) {
        CFrameHarness h;
        if (instructions)
            h.Key(Qt::Key_F1);
        ASSERT_EQ(h.Session().mode, instructions ? ScreenMode::Instructions : ScreenMode::Menu);
        bool printDialog = false;
        CModalWatcher watcher;
        const int shown =
            watcher.Run([&] { h.Key(Qt::Key_P, Qt::ControlModifier); },
                        [&](QWidget& w) { printDialog = qobject_cast<QPrintDialog*>(&w) != nullptr; });
        EXPECT_EQ(shown, 1) << "instructions " << instructions;
        EXPECT_TRUE(printDialog) << "instructions " << instructions;
        EXPECT_EQ(h.Session().mode, instructions ? ScreenMode::Instructions : ScreenMode::Menu);
    }
}

TEST(MainFrame, EditAndPaneAcceleratorsNeverReachTheView)
{
    struct Accelerator {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Accelerator accelerators[] = {
        {Qt::Key_Z, Qt::ControlModifier}, {Qt::Key_Backspace, Qt::AltModifier},
        {Qt::Key_X, Qt::ControlModifier}, {Qt::Key_Delete, Qt::ShiftModifier},
        {Qt::Key_C, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ControlModifier},
        {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_F6, Qt::NoModifier},     {Qt::Key_F6, Qt::ShiftModifier},
    };
    // On the Menu, the Instructions (whose page keys are the view's) and Play.
    for (const ScreenMode screen : {ScreenMode::Menu, ScreenMode::Instructions, ScreenMode::Play}) {
        CFrameHarness h;
        if (screen == ScreenMode::Instructions)
            h.Key(Qt::Key_F1);
        if (screen == ScreenMode::Play)
            h.ChooseFirstCategory();
        ASSERT_EQ(h.Session().mode, screen);
        CKeyCounter counter;
        h.View().installEventFilter(&counter);
        const ScreenSnapshot before = Snapshot(h);
        for (const Accelerator& a : accelerators) {
            h.Key(a.key, a.modifiers);
            EXPECT_EQ(counter.presses, 0)
                << "screen " << static_cast<int>(screen) << " key " << a.key << " mods " << a.modifiers;
            counter.presses = 0;
        }
        const ScreenSnapshot after = Snapshot(h);
        EXPECT_EQ(after.mode, before.mode);
        EXPECT_EQ(after.pointsOnOffer, before.pointsOnOffer);
        EXPECT_EQ(after.currentPage, before.currentPage);
        EXPECT_EQ(after.shown, before.shown) << "screen " << static_cast<int>(screen);

        // The counter does see keys the frame does not take.
        h.Key(Qt::Key_A);
        EXPECT_EQ(counter.presses, 1);
        h.View().removeEventFilter(&counter);
    }
}

TEST(MainFrame, NewOnThePlayScreenRedrawsTheSameWordSilently)
{
    CFrameHarness h;
    h.ChooseFirstCategory();
    ASSERT_EQ(h.Session().mode, ScreenMode::Play);
    const CGameSession before = h.Session();
    const QImage shown = h.View().Readout().BackBuffer().copy();
    h.sounds.calls.clear();
    // The view's redraw sets the caption again; a caption changed behind its
    // back shows that New really drew.
    h.frame->setWindowTitle("stale");

    h.Key(Qt::Key_N, Qt::ControlModifier);

    EXPECT_EQ(h.frame->windowTitle(), DecodeCp1252(h.View().Readout().WindowTitle()));
    EXPECT_TRUE(h.sounds.calls.empty());
    EXPECT_EQ(h.Session().wordStep, before.wordStep);
    EXPECT_EQ(h.Session().CurrentWordRow(), before.CurrentWordRow());
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(h.Session().choiceOrder[p], before.choiceOrder[p]);
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(h.Session().colourOrder[c], before.colourOrder[c]);
    EXPECT_EQ(h.View().Readout().BackBuffer(), shown);
}

TEST(MainFrame, OpenShowsAllFilesAndLeavesTheChosenFileAsItWas)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("scores.txt");
    const QByteArray content("Total Score is: 120\n\0binary\xff", 28);
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QDateTime modified = QFileInfo(path).lastModified();

    CFrameHarness h;
    h.ChooseFirstCategory();
    const CGameSession before = h.Session();
    QStringList filters;
    const int shown = OpenThroughTheDialog(h, path, [&](QFileDialog& dialog) { filters = dialog.nameFilters(); });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(filters, QStringList{"All Files (*.*)"});
    EXPECT_EQ(h.document.PathName(), path);
    EXPECT_EQ(ReadFile(path), content);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
    EXPECT_EQ(h.Session().mode, ScreenMode::Play);
    EXPECT_EQ(h.Session().CurrentWordRow(), before.CurrentWordRow());

    // Saving the "opened" document must not write an empty one over it.
    h.Key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(ReadFile(path), content);
    EXPECT_EQ(QFileInfo(path).lastModified(), modified);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"scores.txt"});
}

TEST(MainFrame, SaveOfTheNewDocumentWritesNoFileAndAsksNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));

    CFrameHarness h;
    CModalWatcher watcher;
    EXPECT_EQ(watcher.Run([&] { h.Key(Qt::Key_S, Qt::ControlModifier); }), 0);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
    EXPECT_FALSE(h.document.IsModified());
    QDir::setCurrent(previous);
}

TEST(MainFrame, CaptionIsTheViewsTitleWithTheTimeAndVersion)
{
    CFrameHarness h;
    const QString caption = h.frame->windowTitle();
    EXPECT_EQ(caption, DecodeCp1252(h.View().Readout().WindowTitle()));
    static const QRegularExpression form(
        R"(^.+ -- ([1-9]|1[0-2])/([1-9]|[12][0-9]|3[01])/[0-9]{2} ([0-9]|1[0-9]|2[0-3]):[0-5][0-9]:[0-5][0-9] -- Version D615$)");
    EXPECT_TRUE(form.match(caption).hasMatch()) << caption.toStdString();
}

TEST(MainFrame, AboutBoxShowsIconVersionCreditAndADefaultOk)
{
    CFrameHarness h;
    QString caption, version, credit;
    QSize iconSize, boxSize;
    bool okIsDefault = false;
    CModalWatcher watcher;
    const int shown =
        watcher.Run([&] { h.Command(ID_APP_ABOUT).trigger(); },
                    [&](QWidget& w) {
                        auto* about = qobject_cast<CAboutBox*>(&w);
                        if (!about)
                            return;
                        caption = about->windowTitle();
                        version = about->VersionLabel().text();
                        credit = about->CreditLabel().text();
                        iconSize = about->IconLabel().pixmap().deviceIndependentSize().toSize();
                        boxSize = about->size();
                        okIsDefault = about->OkButton().isDefault() && about->OkButton().text() == "OK";
                        QTest::mouseClick(const_cast<QPushButton*>(&about->OkButton()), Qt::LeftButton);
                    });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(caption, "About Verbolandia");
    EXPECT_EQ(version, "Verbolandia Version D615");
    EXPECT_FALSE(credit.trimmed().isEmpty());
    EXPECT_EQ(iconSize, QSize(32, 32));
    EXPECT_TRUE(okIsDefault);
    // 235 by 55 dialog units: about four and a half times as wide as high
    // for any font's units.
    ASSERT_GT(boxSize.height(), 0);
    const double ratio = double(boxSize.width()) / boxSize.height();
    EXPECT_GT(ratio, 2.5);
    EXPECT_LT(ratio, 6.0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(MainFrame, AboutBoxClosesWithEscape)
{
    CFrameHarness h;
    bool escaped = false;
    CModalWatcher watcher;
    watcher.Run([&] { h.Command(ID_APP_ABOUT).trigger(); },
                [&](QWidget& w) {
                    QTest::keyClick(&w, Qt::Key_Escape);
                    escaped = !w.isVisible();
                });
    EXPECT_TRUE(escaped);
}

TEST(MainFrame, ExitAndAltF4CloseTheWindowWithoutAQuestion)
{
    struct Way {
        const char* what;
        bool fileCommandsFirst;
        bool altF4;
    };
    const Way ways[] = {
        {"File > Exit", false, false},
        {"Alt+F4", false, true},
        {"File > Exit after Ctrl+S and Ctrl+O", true, false},
        {"Alt+F4 after Ctrl+S and Ctrl+O", true, true},
    };
    for (const Way& way : ways) {
        CFrameHarness h;
        if (way.fileCommandsFirst) {
            h.Key(Qt::Key_S, Qt::ControlModifier);
            CModalWatcher().Run([&] { h.Key(Qt::Key_O, Qt::ControlModifier); });
            // The offscreen platform has no window manager to hand the focus
            // back once the dialog is gone; a desktop does.
            h.frame->activateWindow();
            QApplication::processEvents();
        }
        CModalWatcher watcher;
        const int questions = watcher.Run([&] {
            if (way.altF4)
                h.Key(Qt::Key_F4, Qt::AltModifier);
            else
                h.Command(ID_APP_EXIT).trigger();
        });
        EXPECT_EQ(questions, 0) << way.what;
        EXPECT_FALSE(h.frame->isVisible()) << way.what;
    }
}

// The first paint waits until the window system has settled the maximized
// size: the size and state unchanged for half a second, at most five seconds
// after the window is shown.
namespace {

struct CUnpaintedFrame {
    CUnpaintedFrame() { frame.endExpected = true; }
    CVerbolandiaView& View() const { return frame.View(); }
    // Not yet the game: paints until then show the Menu as a picture only.
    bool Unpainted() const { return View().Phase() == StartUpPhase::Held && sounds.calls.empty(); }
    CVerbolandiaDoc document;
    CRecordingSoundPlayer sounds;
    CTestFrame frame{document, sounds};
};

constexpr qint64 quietMs = 500;
constexpr qint64 boundMs = 5000;
// Qt's coarse timers may fire up to 5 % early.
constexpr double timerAccuracy = 0.95;

} // namespace

TEST(MainFrameStartUp, ChangesWhileTheWindowSettlesMakeNoPaintAndTheLayoutTakesTheMaximizedSize)
{
    CUnpaintedFrame f;
    f.frame.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.frame));
    QElapsedTimer sinceChange;
    sinceChange.start();
    EXPECT_TRUE(f.Unpainted());
    // A window manager that takes the window out of the maximized state and
    // back a few times at other sizes, each change well inside the quiet
    // interval (the offscreen platform keeps a maximized window's size, so
    // the changes of size go with changes of state). On a machine too busy
    // to keep to that the window may settle in between; the changes stop there.
    for (const QSize size : {QSize(790, 770), QSize(700, 600), QSize(780, 700)}) {
        for (const bool maximized : {false, true}) {
            if (f.frame.SizeSettled())
                break;
            if (maximized) {
                f.frame.setWindowState(Qt::WindowMaximized);
            } else {
                f.frame.setWindowState(Qt::WindowNoState);
                f.frame.resize(size);
            }
            sinceChange.restart();
            QTest::qWait(100);
            if (sinceChange.elapsed() < quietMs) {
                EXPECT_TRUE(f.Unpainted()) << "painted " << sinceChange.elapsed() << " ms after a change";
            }
        }
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.frame.SizeSettled(); }, 10000));
    EXPECT_GE(sinceChange.elapsed(), quietMs * timerAccuracy);
    EXPECT_LT(sinceChange.elapsed(), 4000) << "settled at the bound, not after the quiet interval";
    const CVerbolandiaView& view = f.frame.View();
    EXPECT_TRUE(f.frame.isMaximized());
    // Maximized, the window with its frame fills the screen's available
    // area, and the view takes all of the window below the menu bar, whose
    // height follows the fonts installed.
    const QRect available = f.frame.screen()->availableGeometry();
    EXPECT_EQ(f.frame.frameGeometry(), available);
    const int menuBar = f.frame.menuBar()->height();
    EXPECT_GT(menuBar, 0);
    EXPECT_EQ(f.View().Readout().Layout().laidOutRect, (Rect{0, 0, f.frame.width(), f.frame.height() - menuBar}));
    EXPECT_EQ(f.View().Readout().Layout().laidOutRect, (Rect{0, 0, view.width(), view.height()}));
    EXPECT_EQ(f.frame.windowTitle(), DecodeCp1252(view.Readout().WindowTitle()));
    EXPECT_EQ(f.sounds.calls,
              (std::vector<CRecordingSoundPlayer::Call>{{101, CRecordingSoundPlayer::Mode::Start}}));
    EXPECT_EQ(f.frame.endCount, 0);
}

// Nothing in the rule asks for the maximized state: a window never
// maximized settles after the quiet interval, well before the bound.
TEST(MainFrameStartUp, AWindowNeverMaximizedIsPaintedAfterTheQuietIntervalAndAChangeAfterwardsEndsTheProgram)
{
    CUnpaintedFrame f;
    QElapsedTimer sinceShown;
    f.frame.resize(900, 700);
    sinceShown.start();
    f.frame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.frame));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.frame.SizeSettled(); }, 15000));
    EXPECT_GE(sinceShown.elapsed(), quietMs * timerAccuracy);
    EXPECT_LT(sinceShown.elapsed(), boundMs * timerAccuracy) << "settled at the bound";
    const CVerbolandiaView& view = f.frame.View();
    EXPECT_EQ(f.View().Readout().Layout().laidOutRect, (Rect{0, 0, view.width(), view.height()}));
    EXPECT_EQ(view.width(), 900);
    EXPECT_EQ(f.frame.endCount, 0);

    // From here the size rules stand: the next paint at another size ends the run.
    f.frame.resize(880, 700);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.frame.endCount > 0; }, 5000));
    EXPECT_EQ(f.frame.endCount, 1);
}

namespace {

// The start-up's steps as written, and what the trace was asked to follow.
struct CRecordingTrace final : IStartUpTrace {
    void Step(const char* what) override { steps.emplace_back(what); }
    void Follow(QWidget& window, QWidget& view, std::function<bool()> isHeld) override
    {
        followed = &window;
        followedView = &view;
        held = std::move(isHeld);
    }
    std::vector<std::string> steps;
    QWidget* followed = nullptr;
    QWidget* followedView = nullptr;
    std::function<bool()> held;
};

} // namespace

// The program's own way in: shown as the window system shows a window (on
// the tests' platform, maximized), the view held until the size settles,
// then the game's first paint at the maximized size, with the introduction
// once. The trace follows the window from before it is shown.
TEST(MainFrameStartUp, ShownAsTheWindowSystemShowsAWindowTheGameBeginsOnceTheSizeSettles)
{
    CUnpaintedFrame f;
    CRecordingTrace trace;
    f.frame.ShowMaximized(trace);
    EXPECT_TRUE(f.frame.isVisible());
    EXPECT_TRUE(f.frame.isMaximized());
    EXPECT_TRUE(f.Unpainted());
    ASSERT_EQ(trace.followed, &f.frame);
    ASSERT_EQ(trace.followedView, &f.View());
    ASSERT_TRUE(trace.held);
    EXPECT_TRUE(trace.held());
    EXPECT_EQ(std::count(trace.steps.begin(), trace.steps.end(), "shown"), 1);

    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f.frame));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.frame.SizeSettled(); }, 10000));
    EXPECT_FALSE(trace.held());
    EXPECT_EQ(f.frame.frameGeometry(), f.frame.screen()->availableGeometry());
    const CVerbolandiaView& view = f.frame.View();
    EXPECT_EQ(view.Readout().Layout().laidOutRect, (Rect{0, 0, view.width(), view.height()}));
    EXPECT_EQ(f.sounds.calls,
              (std::vector<CRecordingSoundPlayer::Call>{{101, CRecordingSoundPlayer::Mode::Start}}));
    EXPECT_EQ(f.frame.endCount, 0);
}

// Open lists every file, also those without a dot in their name, under the
// filter text "All Files (*.*)"; and with a fresh home and configuration
// folder, opening a file and closing the dialog leaves no file behind.
TEST(MainFrame, OpenListsFilesWithoutADotAndWritesNoSettings)
{
    QTemporaryDir home, config, files;
    ASSERT_TRUE(home.isValid() && config.isValid() && files.isValid());
    for (const char* name : {"notes", "scores.txt"}) {
        QFile file(files.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QByteArray oldHome = qgetenv("HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    // The user settings' folder is read once per process; point it at the
    // fresh one as a new process would find it.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config.path());

    QStringList listed;
    QString filter;
    {
        CFrameHarness h;
        const int shown = OpenThroughTheDialog(h, files.filePath("notes"), [&](QFileDialog& dialog) {
            filter = dialog.selectedNameFilter();
            dialog.setDirectory(files.path());
            auto* model = dialog.findChild<QFileSystemModel*>();
            ASSERT_NE(model, nullptr);
            const QModelIndex folder = model->index(files.path());
            // The folder is read on a thread of the model's own; a name it
            // hides never comes, and the bound ends the wait.
            const QDeadlineTimer deadline(20000);
            while (model->rowCount(folder) < 2 && !deadline.hasExpired())
                QTest::qWait(20);
            for (int row = 0; row < model->rowCount(folder); ++row)
                listed << model->index(row, 0, folder).data().toString();
        });
        EXPECT_EQ(shown, 1);
        EXPECT_EQ(h.document.PathName(), files.filePath("notes"));
    }
    QApplication::processEvents();
    listed.sort();
    EXPECT_EQ(filter, "All Files (*.*)");
    EXPECT_EQ(listed.join(", ").toStdString(), "notes, scores.txt");
    const QStringList written =
        QDir(config.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden) +
        QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    EXPECT_TRUE(written.isEmpty()) << written.join(", ").toStdString();

    qputenv("HOME", oldHome);
    if (oldConfig.isNull())
        qunsetenv("XDG_CONFIG_HOME");
    else
        qputenv("XDG_CONFIG_HOME", oldConfig);
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}
