// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BackBuffer.h"
#include "InstructionsPager.h"
#include "StartUpPhase.h"
#include "ViewReadout.h"
#include "ViewStartUp.h"

#include "platform/Geometry.h"
#include "print/PrintInstructions.h"

#include <QImage>
#include <QWidget>

#include <deque>
#include <functional>
#include <memory>
#include <string>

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
class QPrinter;

// The game's widget. It turns the toolkit's paints, presses and keys into
// the game's steps and carries each out through the unit that owns it: the
// run and its rules (CGameRun), hit tests, the back buffer, the Instructions
// pager, the screens' draw routines and printing.
class CVerbolandiaView : public QWidget, public IPrintHooks {
    Q_OBJECT
public:
    explicit CVerbolandiaView(ISoundPlayer& sounds, QWidget* parent = nullptr);
    ~CVerbolandiaView() override;

    // The paint routine on any surface: the title, the size rules, the
    // layout at the first call, then the screen of the current mode, drawn
    // whether or not anything changed. Paints and the handlers' immediate
    // redraws run it on the back buffer, where an unchanged screen is not
    // drawn again.
    void OnDraw(CDrawingSurface& surface);

    // The start-up (StartUpPhase.h). The window that holds the view holds
    // its first paint until the window system has settled the size; a view
    // nobody holds paints from its first paint event.
    StartUpPhase Phase() const { return startUp_.Phase(); }
    // Only the first paint can be held back: afterwards the size is fixed.
    void HoldFirstPaint();
    // The window is about to be shown, and the view expects to get this
    // size: the Menu is laid out and drawn for it on a thread of its own
    // meanwhile, for PreparePicture to take if the size comes true.
    void DrawMenuAhead(QSize size);
    // The view has the size it will very likely be exposed at: lays the
    // Menu out for the view's present size and draws it into the back
    // buffer, unseen, so that a picture at that size shows the buffer
    // without drawing and the first paint finds the cold work done; a
    // picture at another size lays the screen out anew. Held paints draw
    // the Menu as a picture whether or not it was prepared.
    void PreparePicture();
    // Lets the first paint through and paints at once, if the view is shown.
    // True when that paint laid the screen out, so its size is now fixed.
    bool ReleaseFirstPaint();

    void OnLButtonDown(unsigned flags, int x, int y);
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags);

    // Runs an action now, or, while a press, a key or a command is being
    // handled (a sound the handler waits for serves the accessibility bus,
    // whose presses and menu commands would otherwise act in the middle of
    // it), once that is done, after those held before it, in order. The
    // presses and keys the view receives go this way; so do the frame's
    // commands.
    void WhenInputHandled(std::function<void()> action);
    // Where what arrives while input is handled waits instead of the view's
    // own queue: a holder that keeps it in order with the window system's
    // input held meanwhile, and gives it back through TakeHeldInput. Empty
    // for the view's own queue.
    void HoldInputWith(std::function<void(std::function<void()>)> holder) { holder_ = std::move(holder); }
    // A held action given back: carried out now, or, while input is still
    // handled, after what is handled and held already.
    void TakeHeldInput(std::function<void()> action);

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

    void HandleInput(std::function<void()> handler);
    bool PrintingAllowedNow() const;

    ISoundPlayer& sounds_;
    std::unique_ptr<CViewState> state_;
    CBackBuffer backBuffer_;
    CInstructionsPager pager_;
    CViewStartUp startUp_;
    CViewReadout readout_;
    // A handler is showing what it drew (ShowBackBuffer's repaint).
    bool showingDraw_ = false;
    bool handlingInput_ = false;
    std::deque<std::function<void()>> heldInput_;
    std::function<void(std::function<void()>)> holder_;
};
