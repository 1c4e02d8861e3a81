// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameSession.h"
#include "instructions/PageBuffer.h"
#include "print/PrintInstructions.h"
#include "screens/MenuScreen.h"
#include "screens/ScreenLayout.h"
#include "screens/SessionFont.h"
#include "screens/VerbolandiaView.h"

#include "GeometryPrinting.h"
#include "RecordingSoundPlayer.h"
#include "ViewInput.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTest>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace verbolandia;

// Records what the view's run asks of the window that holds it, as the
// frame would carry it out, and never ends the process.
class CRecordingHost {
public:
    void Attach(CVerbolandiaView& view)
    {
        QObject::connect(&view, &CVerbolandiaView::TitleSet, [this, &view] {
            titles.push_back(view.Readout().WindowTitle());
            events.push_back("title");
        });
        QObject::connect(&view, &CVerbolandiaView::AbortMessageDue, [this](const std::string& text) {
            messages.push_back(text);
            events.push_back("message");
            if (whileMessageShown)
                whileMessageShown();
        });
        QObject::connect(&view, &CVerbolandiaView::RunEnded, [this] {
            ++endCount;
            events.push_back("end");
        });
    }

    std::vector<std::string> titles;
    std::vector<std::string> messages;
    std::vector<std::string> events;
    int endCount = 0;
    // Stands in for the message box's own event loop.
    std::function<void()> whileMessageShown;
};

// A shown view of a given client size, painted once.
struct CViewHarness {
    explicit CViewHarness(int width = 1000, int height = 700) : view(std::make_unique<CVerbolandiaView>(sounds))
    {
        host.Attach(*view);
        view->resize(width, height);
        view->show();
        (void)QTest::qWaitForWindowExposed(view.get());
        QApplication::processEvents();
        if (!View().Readout().LayoutDone() && host.endCount == 0)
            view->repaint();
    }

    CVerbolandiaView& View() const { return *view; }
    const CGameSession& Session() const { return view->Readout().Session(); }
    const CScreenLayout& Layout() const { return View().Readout().Layout(); }

    QColor Pixel(int x, int y) const { return PixelAt(view->Readout().BackBuffer(), x, y); }

    // A click or a key, and the sound it waits for played out.
    void Click(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        ClickAt(*view, QPoint(x, y), button);
        sounds.FinishWaits();
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        PressKey(*view, key, modifiers);
        sounds.FinishWaits();
    }

    CRecordingHost host;
    CRecordingSoundPlayer sounds;
    std::unique_ptr<CVerbolandiaView> view;
};

inline void PrintTo(const CRecordingSoundPlayer::Call& call, std::ostream* out)
{
    *out << (call.mode == CRecordingSoundPlayer::Mode::Start ? "Start(" : "Wait(") << call.number << ")";
}

// Dark pixels in the band above the ovals where the Menu's title stands.
inline int TitleInk(const CViewHarness& h)
{
    int n = 0;
    const Rect& first = h.Layout().categoryOvals[0];
    for (int y = 0; y < first.top; ++y)
        for (int x = first.right; x < h.Layout().categoryOvals[1].left; ++x) {
            const QColor c = h.Pixel(x, y);
            n += c.red() < 60 && c.green() < 60 && c.blue() < 60;
        }
    return n;
}

inline QColor Colour(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The colours a player sees, written out here rather than taken from the
// drawing code: category ovals yellow, pink, cyan, lime, orange, silver, and
// the four Play colours orange, cyan, spring green, yellow.
inline const COLORREF categoryOvalColours[6] = {RGB(255, 255, 0), RGB(255, 200, 200), RGB(0, 255, 255),
                                                RGB(192, 255, 0), RGB(255, 128, 64),  RGB(192, 192, 192)};
inline const COLORREF playOvalColours[4] = {RGB(255, 128, 64), RGB(0, 255, 255), RGB(0, 255, 128),
                                            RGB(255, 255, 0)};
