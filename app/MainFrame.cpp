// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MainFrame.h"

#include "AboutBox.h"
#include "AppIcon.h"
#include "CaptionStrip.h"
#include "CommandIds.h"
#include "MenuItemAccessible.h"
#include "MenuKeys.h"
#include "SizeSettleWatch.h"
#include "VerbolandiaDoc.h"
#include "WindowSystemChoice.h"

#include "platform/DrawingSurface.h"
#include "platform/FrameImage.h"
#include "screens/ScreenLayout.h"
#include "screens/VerbolandiaView.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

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
    // window is frameless and the caption is the game's own or the
    // compositor's (CaptionChoice.h).
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (windowSystem_->Frameless())
        flags |= Qt::FramelessWindowHint;
    setWindowFlags(flags);
    setWindowTitle(QString::fromLatin1(applicationTitle));
    if ((caption ? *caption : windowSystem_->CaptionDrawer()) == ECaptionDrawer::Game) {
        // Above the menu bar: the window's layout keeps the strip's height
        // free at the top.
        caption_ = new CCaptionStrip(*this);
        setContentsMargins(0, caption_->height(), 0, 0);
    }

    view_ = new CVerbolandiaView(sounds, this);
    setCentralWidget(view_);
    connect(view_, &CVerbolandiaView::TitleSet, this,
            [this] { setWindowTitle(DecodeCp1252(view_->Readout().WindowTitle())); });
    connect(view_, &CVerbolandiaView::AbortMessageDue, this, &CMainFrame::ShowAbortMessage);
    connect(view_, &CVerbolandiaView::RunEnded, this, [this] { EndProgram(); });
    view_->setFocus();
    // What the accessibility bus asks for during a press keeps its place
    // among the window system's input.
    inputOrder_ = windowSystem_->KeepInputInOrder(*view_, *this);

    // The layout is made once, at the first paint, and a later change of
    // size ends the game; the window system gives the window its size only
    // after the window is mapped. So the view's first paint waits until the
    // size has settled; until then every paint shows the Menu as a picture.
    view_->HoldFirstPaint();
    // The native window is made here, so that the hints are on it before it
    // is mapped.
    winId();
    windowSystem_->BeforeMapping(*this, MappedGeometry());
    settle_ = new CSizeSettleWatch(
        *this, mainWindowSettle, [this] { return windowSystem_->Framed(*this); },
        [this] { return windowSystem_->Placed(*this); }, [this] { OnSizeSettled(); });
    settle_->AskTiled([this] { return windowSystem_->Tiled(*this); });
    windowSystem_->Watch(*this, [this](EWindowSystemChange change) { OnWindowSystemChange(change); });
    keepOnScreen_.setSingleShot(true);
    keepOnScreen_.setInterval(mainWindowSettle.confirmed);
    connect(&keepOnScreen_, &QTimer::timeout, this, [this] {
        if (!settle_->Settled() && windowSystem_->KeepOnScreen(*this))
            emit StartUpStep("asked for the work area less the frame");
    });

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
    // A command can be triggered over the accessibility bus while the view
    // waits for a sound in the middle of a press: it is carried out after
    // that press, as the window system's own input would be.
    connect(action, &QAction::triggered, this,
            [this, handler = std::move(handler)] { view_->WhenInputHandled(handler); });
    commands_[id] = action;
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
    auto* close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::ALT | Qt::Key_F4));
    connect(close, &QAction::triggered, this, [this] { OnAppExit(); });
    addAction(close);
}

// The start-up of the window, in the order it happens:
//   1. ShowMaximized: asked for the maximized state at the available area,
//      and shown; on Wayland the Menu is drawn ahead meanwhile.
//   2. OnWindowSystemChange, at each answer of the window system before the
//      size settles: the frame told before the mapping gives the size to
//      prepare the Menu at; a window left running past the screen's edge is
//      asked to fit the work area; the settle rule is applied again.
//   3. Every exposure until then paints the Menu at the present size, as a
//      picture (the view's held phase).
//   4. OnSizeSettled: the first paint, the size fixed, the icon.
void CMainFrame::ShowMaximized()
{
    if (const QRect at = MappedGeometry(); at.isValid())
        setGeometry(at);
    if (windowSystem_->Maximizes()) {
        // Maximized before it is mapped, as showMaximized would.
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        // A window manager that cannot maximize: the size asked for is
        // fixed, and kept when other windows come (X11WindowSystem.h).
        setFixedSize(size());
    }
    // Where showing waits for the window system to size the window (a
    // Wayland compositor's first configure, which gives a maximized window
    // the whole output on most compositors): laid out now as showing would
    // lay it out, the view has the size it expects, and the Menu is drawn for
    // it on a thread meanwhile. Where showing does not wait (X11), the Menu
    // is prepared once the window manager tells the frame, while it maps the
    // window; a thread there gained nothing.
    const bool showWaits = windowSystem_->ShowWaitsForTheFirstSize();
    if (showWaits) {
        ensurePolished();
        if (QLayout* frameLayout = layout())
            frameLayout->activate();
        view_->DrawMenuAhead(view_->size());
    }
    show();
    if (showWaits) {
        view_->PreparePicture();
        return;
    }
    // The window manager may take a while to answer (xfwm4 on a loaded
    // machine answers the frame's question only after the mapping): while
    // it does, the cold work of the Menu (its fonts, the session font's
    // choice) is done at the size the window was mapped at, unseen, so that
    // the picture at the exposure only lays the Menu out again.
    QTimer::singleShot(0, this, [this] {
        const QWindow* native = windowHandle();
        if (!predicted_ && native && !native->isExposed() && !settle_->Settled())
            view_->PreparePicture();
    });
}

QRect CMainFrame::MappedGeometry()
{
    // Mapped at the screen's work area: the size the window returns to
    // should it leave the maximized state, a new size, which ends the game
    // (Openbox lets the player do so).
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

void CMainFrame::OnWindowSystemChange(EWindowSystemChange change)
{
    if (settle_->Settled())
        return;
    if (change == EWindowSystemChange::FrameTold)
        PrepareAtThePredictedSize();
    if (change == EWindowSystemChange::StateChanged && !predicted_ && !frameLateTold_ &&
        windowSystem_->FrameAskedBeforeMapping() && windowSystem_->Managed(*this)) {
        frameLateTold_ = true;
        emit StartUpStep("the frame asked for not told before the mapping");
    }
    // A window manager may take the maximized state off for a moment and
    // give it back (Mutter): the window is asked to fit only once nothing
    // has changed for a while.
    keepOnScreen_.start();
    settle_->Reconsider();
}

void CMainFrame::PrepareAtThePredictedSize()
{
    const std::optional<QRect> predicted = windowSystem_->MaximizedGeometry(*this);
    if (!predicted || predicted == predicted_)
        return;
    predicted_ = predicted;
    const QWindow* native = windowHandle();
    // Too late once the window is on the screen: its exposure has drawn the
    // Menu at the size it then had.
    const bool prepare = native && !native->isExposed();
    if (prepare) {
        // The view is given the size the frame's layout will give it at the
        // predicted size: what the menu bar and the caption strip take of
        // the frame stays as the toolkit has laid it out. The window
        // manager's maximized size then leaves the view at that size.
        view_->resize(predicted_->size() - (size() - view_->size()));
        view_->PreparePicture();
    }
    emit Predicted(prepare);
}

void CMainFrame::OnSizeSettled()
{
    if (view_->ReleaseFirstPaint())
        windowSystem_->FixSize(*this);
    // The first picture has been drawn, in the memory made ready for it or
    // without it.
    ReleaseReservedFrameMemory();
    // The icon comes once the Menu is on the screen: its six images are
    // decoded when it is made, and again for the window system when it is
    // given, which would put off the first picture.
    // Given to the application, it is every window's, the dialogs' too.
    if (QApplication::windowIcon().isNull())
        QApplication::setWindowIcon(AppIcon());
}

bool CMainFrame::SizeSettled() const { return settle_->Settled(); }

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
