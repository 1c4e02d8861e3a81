// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainFrame.h"

#include "AboutBox.h"
#include "CaptionStrip.h"
#include "CommandIds.h"
#include "MenuItemAccessible.h"
#include "MenuKeys.h"
#include "StartUp.h"
#include "VerbolandiaDoc.h"
#include "WindowSystemChoice.h"

#include "platform/DrawingSurface.h"
#include "screens/ScreenLayout.h"
#include "screens/VerbolandiaView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdlib>

namespace verbolandia {

namespace {
constexpr const char* applicationTitle = "Verbolandia";
const QString openDialogName = QStringLiteral("openDialog");
}

CMainFrame::CMainFrame(CVerbolandiaDoc& document, ISoundPlayer& sounds, std::optional<ECaptionDrawer> caption,
                       QWidget* parent)
    : QMainWindow(parent), document_(document), windowSystem_(MakeWindowSystem())
{
    // A caption and nothing else: no system menu, no minimize, maximize or
    // close box, no sizing border, wherever the window manager honours it.
    // Qt still offers moving and resizing to the window manager, and must:
    // openbox keeps a window maximized only while both are allowed (it does
    // not move a maximized window by its caption either way). On Wayland the
    // window system makes the window frameless, and the caption is the
    // game's own or the compositor's (CaptionChoice.h).
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QString::fromLatin1(applicationTitle));
    if ((caption ? *caption : windowSystem_->CaptionDrawer()) == ECaptionDrawer::Game) {
        // Above the menu bar: the window's layout keeps the strip's height
        // free at the top.
        caption_ = new CCaptionStrip(*this);
        setContentsMargins(0, caption_->height(), 0, 0);
    }

    // The layout is made once, at the first paint, and a later change of
    // size ends the game; the window system gives the window its size only
    // after the window is mapped. So the view's first paint waits until the
    // size has settled; until then every paint shows the Menu as a picture.
    view_ = new CVerbolandiaView(sounds, this, CVerbolandiaView::FirstPaint::AtBegin);
    setCentralWidget(view_);
    connect(view_, &CVerbolandiaView::TitleSet, this,
            [this] { setWindowTitle(DecodeCp1252(view_->Readout().WindowTitle())); });
    connect(view_, &CVerbolandiaView::AbortMessageDue, this, &CMainFrame::ShowAbortMessage);
    connect(view_, &CVerbolandiaView::RunEnded, this, [this] { EndProgram(); });
    connect(view_, &CVerbolandiaView::CommandDue, this, [this](int id) {
        if (const auto found = handlers_.find(id); found != handlers_.end())
            found->second();
    });
    view_->setFocus();

    startUp_ = std::make_unique<CStartUp>(*this, *view_, *windowSystem_);

    // The menu bar by keys (MenuKeys.h): the style's hints before the menu
    // bar is first laid out, F10 once it is built.
    UseMenuKeysStyle();
    BuildMenus();
    TakeF10ForTheMenuBar(*menuBar());
    KeepShortcutsInKeyOrder(*this);
    BuildAccelerators();
    UpdateCommandStates();

    // Shortcuts are looked up after a ShortcutOverride reaches the focus
    // widget; refreshing there makes a disabled command's key do nothing even
    // when the state changed since the last menu was opened.
    qApp->installEventFilter(this);
}

CMainFrame::~CMainFrame()
{
    qApp->removeEventFilter(this);
    // The toolkit's file dialog saves its history and layout in the user's
    // settings folder (QtProject.conf) when it is destroyed, and nothing turns
    // that off. The game writes no files: while it is destroyed, the user
    // settings point into a folder that is removed right after.
    if (auto* dialog = findChild<QFileDialog*>(openDialogName, Qt::FindDirectChildrenOnly)) {
        const QTemporaryDir discarded;
        if (discarded.isValid())
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, discarded.path());
        delete dialog;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    }
}

QAction* CMainFrame::AddCommand(int id, const QString& text, const QKeySequence& key,
                                std::function<void()> handler)
{
    auto* action = new QAction(text, this);
    if (!key.isEmpty())
        action->setShortcut(key);
    // A command takes its turn with the presses and keys: chosen while the
    // view waits for a sound (from the menu, by its key or over the
    // accessibility bus), it is carried out after that sound, in the order
    // it came (CommandDue).
    connect(action, &QAction::triggered, this, [this, id] { view_->Receive(CCommandInput{id}); });
    commands_[id] = action;
    handlers_[id] = std::move(handler);
    return action;
}

QAction* CMainFrame::AddAccelerator(int id, const QList<QKeySequence>& keys, std::function<void()> handler)
{
    QAction* action = AddCommand(id, QString(), QKeySequence(), std::move(handler));
    action->setShortcuts(keys);
    // Not in any menu: added to the window so its keys act on every screen.
    addAction(action);
    return action;
}

void CMainFrame::BuildMenus()
{
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->addAction(AddCommand(ID_FILE_PRINT, QStringLiteral("&Print...\tCtrl+P"),
                               QKeySequence(Qt::CTRL | Qt::Key_P), [this] { OnFilePrint(); }));
    file->addSeparator();
    file->addAction(AddCommand(ID_APP_EXIT, QStringLiteral("E&xit"), QKeySequence(), [this] { OnAppExit(); }));

    QMenu* sounds = menuBar()->addMenu(QStringLiteral("Sounds"));
    sounds->addAction(AddCommand(ID_SOUNDS_APPLAUSE, QStringLiteral("Applause"), QKeySequence(),
                                 [this] { OnSoundsApplause(); }));
    sounds->addAction(
        AddCommand(ID_SOUNDS_BEEP, QStringLiteral("Beep"), QKeySequence(), [this] { OnSoundsBeep(); }));

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->addAction(AddCommand(ID_APP_ABOUT, QStringLiteral("&About Verbolandia..."), QKeySequence(),
                               [this] { OnAppAbout(); }));

    MarkAsChoice(*commands_.at(ID_SOUNDS_APPLAUSE), [this] { return !view_->OnUpdateSoundsApplause(); });
    MarkAsChoice(*commands_.at(ID_SOUNDS_BEEP), [this] { return !view_->OnUpdateSoundsBeep(); });

    for (QMenu* menu : {file, sounds, help})
        connect(menu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
}

void CMainFrame::BuildAccelerators()
{
    AddAccelerator(ID_FILE_NEW, {QKeySequence(Qt::CTRL | Qt::Key_N)}, [this] { OnFileNew(); });
    AddAccelerator(ID_FILE_OPEN, {QKeySequence(Qt::CTRL | Qt::Key_O)}, [this] { OnFileOpen(); });
    AddAccelerator(ID_FILE_SAVE, {QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { OnFileSave(); });

    // The edit and pane keys have no command behind them; they are taken here
    // so that they never reach the view's key handler.
    const auto nothing = [] {};
    AddAccelerator(ID_EDIT_UNDO, {QKeySequence(Qt::CTRL | Qt::Key_Z), QKeySequence(Qt::ALT | Qt::Key_Backspace)},
                   nothing);
    AddAccelerator(ID_EDIT_CUT, {QKeySequence(Qt::CTRL | Qt::Key_X), QKeySequence(Qt::SHIFT | Qt::Key_Delete)},
                   nothing);
    AddAccelerator(ID_EDIT_COPY, {QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_Insert)},
                   nothing);
    AddAccelerator(ID_EDIT_PASTE, {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                   nothing);
    AddAccelerator(ID_NEXT_PANE, {QKeySequence(Qt::Key_F6)}, nothing);
    AddAccelerator(ID_PREV_PANE, {QKeySequence(Qt::SHIFT | Qt::Key_F6)}, nothing);

    // Alt+F4 closes the window where the window manager does not bind it
    // itself (without a close box there is no other way out but File > Exit).
    // A key like any other, it takes its turn after a sound waited for, as
    // File > Exit does.
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(close, &QAction::triggered, this, [this] { view_->Receive(CCommandInput{ID_APP_EXIT}); });
    addAction(close);
}

void CMainFrame::ShowMaximized(IStartUpTrace& trace) { startUp_->Show(trace); }

bool CMainFrame::SizeSettled() const { return startUp_->Settled(); }

QAction* CMainFrame::CommandAction(int id) const
{
    const auto found = commands_.find(id);
    return found == commands_.end() ? nullptr : found->second;
}

void CMainFrame::UpdateCommandStates()
{
    commands_.at(ID_FILE_PRINT)->setEnabled(view_->OnUpdateFilePrint());
    commands_.at(ID_SOUNDS_APPLAUSE)->setEnabled(view_->OnUpdateSoundsApplause());
    commands_.at(ID_SOUNDS_BEEP)->setEnabled(view_->OnUpdateSoundsBeep());
    TellChoiceState(*commands_.at(ID_SOUNDS_APPLAUSE));
    TellChoiceState(*commands_.at(ID_SOUNDS_BEEP));
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride)
        UpdateCommandStates();
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::ShowAbortMessage(const std::string& text)
{
    QMessageBox box(QMessageBox::Warning, QString::fromLatin1(applicationTitle), DecodeCp1252(text),
                    QMessageBox::Ok, this);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void CMainFrame::EndProgram()
{
    // The C library's exit: the exit handlers and static destructors run,
    // the windows are not closed. Nothing is waiting to be saved; the sound
    // player's thread touches nothing that those destructors end.
    std::exit(0);
}

void CMainFrame::OnFileNew()
{
    if (document_.OnNewDocument())
        view_->OnFileNew();
}

void CMainFrame::OnFileOpen()
{
    auto* dialog = findChild<QFileDialog*>(openDialogName, Qt::FindDirectChildrenOnly);
    if (!dialog) {
        // Made once and kept as a child of the frame: every dialog made
        // afresh left some of its memory behind in the toolkit.
        dialog = new QFileDialog(this);
        dialog->setObjectName(openDialogName);
        dialog->setAcceptMode(QFileDialog::AcceptOpen);
        dialog->setFileMode(QFileDialog::ExistingFile);
        dialog->setNameFilter(QStringLiteral("All Files (*.*)"));
        // "*.*" means every file to the player; the toolkit takes it
        // literally and would hide the names without a dot.
        if (auto* files = dialog->findChild<QFileSystemModel*>())
            files->setNameFilters({QStringLiteral("*")});
    }
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    if (document_.OnOpenDocument(dialog->selectedFiles().constFirst()))
        view_->OnFileNew();
}

void CMainFrame::OnFileSave() { document_.OnSaveDocument(); }

void CMainFrame::OnFilePrint()
{
    // The shortcut may fire before any refresh of the action: the update
    // rule is asked again, so a disabled command never runs.
    if (view_->OnUpdateFilePrint())
        view_->OnFilePrint();
}

void CMainFrame::OnAppExit() { close(); }

void CMainFrame::OnAppAbout()
{
    CAboutBox about(this);
    about.exec();
}

void CMainFrame::OnSoundsApplause()
{
    if (view_->OnUpdateSoundsApplause()) {
        view_->OnSoundsApplause();
        TellChoiceMade(*this, QStringLiteral("Applause is now the sound of a right answer."));
    }
    UpdateCommandStates();
}

void CMainFrame::OnSoundsBeep()
{
    if (view_->OnUpdateSoundsBeep()) {
        view_->OnSoundsBeep();
        TellChoiceMade(*this, QStringLiteral("Beep is now the sound of a right answer."));
    }
    UpdateCommandStates();
}

void CMainFrame::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    if (caption_)
        caption_->setGeometry(0, 0, width(), caption_->height());
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // File > Exit, Alt+F4 and the window system's own close request all end
    // here. The document is never modified, so nothing is asked.
    event->accept();
}

} // namespace verbolandia
