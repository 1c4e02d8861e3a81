// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "CaptionChoice.h"
#include "WindowSystem.h"

#include <QMainWindow>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class QAction;
class QKeySequence;

namespace verbolandia {

class CCaptionStrip;
class CStartUp;
class CVerbolandiaDoc;
class CVerbolandiaView;
class ISoundPlayer;
class IStartUpTrace;

// The program's one window: a caption, the menu bar and the view, with no
// toolbar and no status bar. It carries the accelerator table, keeps the
// enabled state of every command current both when a menu opens and before a
// shortcut is dispatched, and carries out what the view's run asks of the
// window: the caption, the abort message and the immediate end of the program.
class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    // The sound player is the caller's, so a test can hand in a fake; so is
    // who draws the caption, which a test may set where the window system is
    // not asked. The window system the frame is shown on is chosen here
    // (MakeWindowSystem), and asked who draws the caption where none is given.
    CMainFrame(CVerbolandiaDoc& document, ISoundPlayer& sounds, std::optional<ECaptionDrawer> caption = {},
               QWidget* parent = nullptr);
    ~CMainFrame() override;

    CVerbolandiaView& View() const { return *view_; }
    // The caption strip, where the game draws the caption; else nullptr.
    CCaptionStrip* Caption() const { return caption_; }
    // The action of a command of the menu or of the accelerator table, or
    // nullptr for a number the frame does not know.
    QAction* CommandAction(int id) const;

    // Runs the view's update rules of Print, Applause and Beep.
    void UpdateCommandStates();

    // Modal (warning icon, OK, caption "Verbolandia"); returns when closed.
    void ShowAbortMessage(const std::string& text);
    // Ends the process at once with status 0: no window is closed and nothing
    // more is drawn. Virtual, so a test frame can record it.
    virtual void EndProgram();

    void OnFileNew();
    void OnFileOpen();
    void OnFileSave();
    void OnFilePrint();
    void OnAppExit();
    void OnAppAbout();
    void OnSoundsApplause();
    void OnSoundsBeep();

    // Maps the window at the screen's available area, as the window system
    // shows a window, and runs the start-up to the game's first paint
    // (CStartUp); its steps go to trace.
    void ShowMaximized(IStartUpTrace& trace);
    // True once the window system has settled the window's size and the
    // view's first paint has been let through.
    bool SizeSettled() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QAction* AddCommand(int id, const QString& text, const QKeySequence& key, std::function<void()> handler);
    QAction* AddAccelerator(int id, const QList<QKeySequence>& keys, std::function<void()> handler);
    void BuildMenus();
    void BuildAccelerators();
    CVerbolandiaDoc& document_;
    CVerbolandiaView* view_ = nullptr;
    CCaptionStrip* caption_ = nullptr;
    std::map<int, QAction*> commands_;
    // What each command does when its turn comes.
    std::map<int, std::function<void()>> handlers_;
    std::unique_ptr<IWindowSystem> windowSystem_;
    std::unique_ptr<CStartUp> startUp_;
};

} // namespace verbolandia
