// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/CommandIds.h"
#include "app/MainFrame.h"
#include "app/VerbolandiaDoc.h"

#include "game/GameSession.h"
#include "instructions/PageBuffer.h"
#include "print/PrintInstructions.h"
#include "screens/MenuScreen.h"
#include "screens/ScreenLayout.h"
#include "screens/SessionFont.h"
#include "screens/VerbolandiaView.h"

#include "RecordingSoundPlayer.h"
#include "ViewInput.h"

#include <QApplication>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace verbolandia;

// The real frame, except that ending the program is recorded instead of
// ending the test process (which would pass every test that had not run).
class CTestFrame final : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    void EndProgram() override
    {
        ++endCount;
        if (!endExpected)
            ADD_FAILURE() << "the program would have ended";
    }
    int endCount = 0;
    bool endExpected = false;
};

// A maximized frame on the offscreen screen, with a fake sound player, once
// its size has settled and the view has had its first paint.
struct CFrameHarness {
    // The offscreen platform has no window system to draw a caption; a test
    // of the game's own asks for it.
    explicit CFrameHarness(ECaptionDrawer caption = ECaptionDrawer::WindowSystem)
        : frame(std::make_unique<CTestFrame>(document, sounds, caption))
    {
        frame->showMaximized();
        (void)QTest::qWaitForWindowExposed(frame.get());
        // The settling takes a quiet interval of about half a second.
        EXPECT_TRUE(QTest::qWaitFor([this] { return frame->SizeSettled(); }, 10000)) << "the size never settled";
        QApplication::processEvents();
        frame->activateWindow();
        View().setFocus();
        QApplication::processEvents();
    }

    CVerbolandiaView& View() const { return frame->View(); }
    const CGameSession& Session() const { return View().Readout().Session(); }
    QAction& Command(int id) const { return *frame->CommandAction(id); }

    // A click or a key, and the sound it waits for played out.
    void Click(const Rect& r) const
    {
        ClickAt(View(), Centre(r));
        sounds.FinishWaits();
    }
    void ChooseFirstCategory() const { Click(View().Readout().Layout().categoryOvals[0]); }
    void AnswerRight() const { Click(View().Readout().Layout().choiceOvals[Session().CorrectPosition()]); }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        PressKey(View(), key, modifiers);
        sounds.FinishWaits();
    }

    // Opens a menu the way the player does, so its update rules run, and closes it again.
    void OpenMenu(const QString& title) const
    {
        for (QAction* entry : frame->menuBar()->actions()) {
            if (entry->text() == title && entry->menu()) {
                entry->menu()->popup(QPoint(0, 0));
                QApplication::processEvents();
                entry->menu()->hide();
                return;
            }
        }
        ADD_FAILURE() << "no menu " << title.toStdString();
    }

    CVerbolandiaDoc document;
    CRecordingSoundPlayer sounds;
    std::unique_ptr<CTestFrame> frame;
};

// Runs inspect on every modal window that appears while action runs, and
// closes it; counts them. Modal dialogs run their own event loop, so the
// inspection happens from a timer inside it.
struct CModalWatcher {
    int Run(const std::function<void()>& action, const std::function<void(QWidget&)>& inspect = {})
    {
        int seen = 0;
        QTimer timer;
        timer.setInterval(20);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++seen;
                if (inspect)
                    inspect(*modal);
                if (modal->isVisible())
                    modal->close();
            }
        });
        timer.start();
        action();
        // A dialog opened by the action would already have returned; let a
        // late one show itself before the count is read.
        QTest::qWait(100);
        return seen;
    }
};
