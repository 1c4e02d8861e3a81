// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BackBuffer.h"
#include "InputQueue.h"
#include "InstructionsPager.h"
#include "StartUpPhase.h"
#include "ViewReadout.h"
#include "ViewStartUp.h"

#include "platform/Geometry.h"
#include "print/PrintInstructions.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class QPrinter;

namespace verbolandia {

class CDrawingSurface;
class CFontObject;
class CGameSession;
struct CMenuFonts;
struct CPageBuffer;
struct CScreenLayout;
struct CSessionFont;
struct CPrintJobState;
struct CViewState;
class ISoundPlayer;

// The game's widget. It turns the toolkit's paints, presses and keys into
// the game's steps and carries each out through the unit that owns it: the
// run and its rules (CGameRun), hit tests, the back buffer, the Instructions
// pager, the screens' draw routines and printing.
class CVerbolandiaView : public QWidget, public IPrintHooks {
    Q_OBJECT
public:
    // When the first paint may come: at the first paint event, or, for a
    // window that holds it until the window system has settled the size
    // (CStartUp), at Begin.
    enum class FirstPaint { AtOnce, AtBegin };
    explicit CVerbolandiaView(ISoundPlayer& sounds, QWidget* parent = nullptr,
                              FirstPaint firstPaint = FirstPaint::AtOnce);
    ~CVerbolandiaView() override;

    // The paint routine on any surface: the title, the size rules, the
    // layout at the first call, then the screen of the current mode, drawn
    // whether or not anything changed. Paints and the handlers' immediate
    // redraws run it on the back buffer, where an unchanged screen is not
    // drawn again.
    void OnDraw(CDrawingSurface& surface);

    // The start-up (StartUpPhase.h). Until Begin, every paint of a view held
    // at its first paint draws the Menu as a picture, at the size it finds.
    StartUpPhase Phase() const { return startUp_.Phase(); }
    // How DrawPicture makes the picture.
    enum class PictureDraw {
        // Now, into the back buffer, unseen.
        Here,
        // On a thread of its own, while the window is shown (showing waits
        // for the window system's first size): the next DrawPicture here at
        // that size takes it.
        Ahead,
    };
    // The view will very likely be exposed at size: the Menu is laid out and
    // drawn for it as a picture, so that an exposure at that size shows the
    // back buffer without drawing and the first paint finds the cold work
    // done; a picture at another size lays the screen out anew. Here, the
    // view is given size first. Nothing of the game starts; a view that
    // has begun, or is not held, draws nothing.
    void DrawPicture(QSize size, PictureDraw draw = PictureDraw::Here);
    // Lets the first paint through and paints at once, if the view is shown.
    // True when that paint laid the screen out, so its size is now fixed.
    bool Begin();

    // What the player does: carried out in the order it arrives, each against
    // the state the one before it left. While a handler waits for its sound
    // to end (a right or wrong answer, the word repeated), what arrives is
    // held and carried out afterwards, in order. The view's own presses and
    // keys arrive here, and so do the accessibility bus's presses and the
    // window's commands, which come back as CommandDue in their turn.
    void Receive(CInput input);

    // The handlers, as the queue carries them out.
    void OnLButtonDown(unsigned flags, int x, int y);
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags);

    // Commands of the frame and their enable rules.
    void OnFileNew();   // repaints; the game is unchanged
    void OnFilePrint(); // the print command (RunPrintCommand)
    bool OnUpdateFilePrint() const;
    void OnSoundsApplause();
    void OnSoundsBeep();
    bool OnUpdateSoundsApplause() const;
    bool OnUpdateSoundsBeep() const;

    // The printing hooks (IPrintHooks); both refuse what the print rule
    // refuses (PrintingAllowed). A job without the dialog, for a printer
    // that is set up, is RunPrintJob(view, printer, false).
    bool OnPreparePrinting(QPrinter& printer, bool showDialog) override;
    void OnPrint(CDrawingSurface& printer, const Rect& rectDraw) override;

    // Everything the run has laid out, chosen and drawn, read-only.
    const CViewReadout& Readout() const { return readout_; }
    // Waits until the Instructions pages being drawn ahead are done (tests
    // and benchmarks, which count the pages shown from them).
    void FinishDrawingAhead() { pager_.FinishDrawingAhead(); }

signals:
    // The paint routine set the title (at every draw); the readout has it.
    void TitleSet();
    // The client is too small to lay out: the player is to be told, and the
    // program ends once this returns (RunEnded).
    void AbortMessageDue(const std::string& text);
    // A size rule ended the run: the program is to end at once. If it goes
    // on (tests), the view draws and does nothing more.
    void RunEnded();
    // The back buffer holds a whole new screen, or the points header after a
    // wrong answer: what the screen tells has changed.
    void ScreenChanged();
    // A command of the window received (Receive) is due: the window carries
    // it out now.
    void CommandDue(int id);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    Rect ClientRect() const { return {0, 0, width(), height()}; }
    // Keeps the back buffer at the client size until the layout fixes it.
    void FitBackBuffer();
    // The paint routine, step by step. On the back buffer, a screen already
    // drawn there with nothing changed since is not drawn again.
    enum class DrawTarget { AnySurface, BackBuffer };
    void OnDraw(CDrawingSurface& surface, DrawTarget target);
    void SetTitle();
    // Reads the client rectangle and ends the run if a size rule refuses it.
    bool ApplySizeRules(CDrawingSurface& surface);
    // The session font's heights, and at the first paint the layout.
    void MakeLayoutOnce(CDrawingSurface& surface);
    // A new word gets its choice and colour orders, and its pronunciation
    // starts, once the Play page is drawn and before its ovals.
    void PrepareNewWordIfPending();
    // The screen of the current mode; true when the back buffer's record of
    // it is the caller's to make.
    bool DrawScreen(CDrawingSurface& surface);
    // The Menu's fonts, then the Menu.
    void DrawMenu(CDrawingSurface& surface);
    void StartIntroductionIfDue();
    void EndRun(bool tellPlayer);

    // The handlers' draws: into the back buffer as it is (never into one
    // made afresh, so a partial draw never lands on a blank image), then
    // shown. ShowBackBuffer shows it without drawing: the part in area
    // (client coordinates), or all of it.
    void DrawAndShow(const std::function<void(CDrawingSurface&)>& draw);
    void ShowBackBuffer(const Rect* area = nullptr);
    // Records that the back buffer holds the whole screen of the run as it is.
    void ScreenDrawn();
    void DrawScreenNow();
    void DrawMenuNow();
    void DrawInstructionsNow();
    void DrawPointsHeaderNow();

    void CarryOut(const CInput& input);
    // Plays the sound to its end, then runs then; meanwhile, what arrives waits.
    void PlaySoundAndWait(int number, std::function<void()> then);
    bool PrintingAllowedNow() const;

    ISoundPlayer& sounds_;
    std::unique_ptr<CViewState> state_;
    CBackBuffer backBuffer_;
    CInstructionsPager pager_;
    CViewStartUp startUp_;
    CInputQueue input_;
    CViewReadout readout_;
    // A handler is showing what it drew (ShowBackBuffer's repaint).
    bool showingDraw_ = false;
};

} // namespace verbolandia
