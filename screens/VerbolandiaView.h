// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "KeyRouting.h"
#include "ViewHost.h"
#include "platform/Geometry.h"

#include <QImage>
#include <QWidget>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

class CDrawingSurface;
class CFontObject;
class CPagesDrawnAhead;
struct CPageDrawJob;
class CGameSession;
struct CMenuFonts;
struct CPageBuffer;
struct CScreenLayout;
struct CSessionFont;
struct CPrintJobState;
struct CViewState;
class ISoundPlayer;
class QPainter;
class QPrinter;

// The game's widget: owns the whole state of the run (session, layout,
// palette, fonts, instruction text and pages, print state, window title),
// draws every screen into a back buffer of its client size and turns the left
// button and the keys into game actions.
class CVerbolandiaView : public QWidget {
    Q_OBJECT
public:
    CVerbolandiaView(IViewHost& host, ISoundPlayer& sounds, QWidget* parent = nullptr);
    ~CVerbolandiaView() override;

    // The paint routine on any surface: the title, the size rules, the
    // layout at the first call, then the screen of the current mode, drawn
    // whether or not anything changed. Paints and the handlers' immediate
    // redraws run it on the back buffer, where an unchanged screen is not
    // drawn again.
    void OnDraw(CDrawingSurface& surface);

    // While held, a paint shows the back buffer as it is (black) and the
    // paint routine does not run: no title, no size rule, no layout (but see
    // DrawHeldPaintsEarly). The window that holds the view holds it until the
    // window system has settled the view's size; releasing paints at once,
    // and that paint is the first. A view nobody holds paints from its first
    // paint event.
    void HoldFirstPaint();
    void ReleaseFirstPaint();
    bool FirstPaintHeld() const { return firstPaintHeld_; }
    // The window system has confirmed that the view has the size of a
    // maximized window, which it will very likely keep. Until the first
    // paint is released, paints then draw the screen laid out for the size
    // they find, as a picture only: they start no sound, the view takes no
    // input, and no size is fixed; a paint at another size lays the screen
    // out anew, and so does the release. The first paint, at the size of the
    // picture, draws the same pixels again and starts the introduction.
    void DrawHeldPaintsEarly();
    bool DrawsHeldPaintsEarly() const { return firstPaintHeld_ && drawHeldPaintsEarly_; }
    // While the first paint is held: lays the screen out for the view's
    // present size and draws it into the back buffer, as a picture drawn
    // early is drawn, without showing it. Lets the cold work (fonts, the
    // pages) run while the window system is still placing the window; a
    // paint at that size then finds it done, one at another size lays the
    // screen out anew. Until DrawHeldPaintsEarly, held paints stay black.
    void PrepareEarlyPicture();

    void OnLButtonDown(unsigned flags, int x, int y);
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags);

    // Commands of the frame and their enable rules.
    void OnFileNew();   // repaints; the game is unchanged
    void OnFilePrint(); // print dialog, then the job
    bool OnUpdateFilePrint() const;
    void OnSoundsApplause();
    void OnSoundsBeep();
    bool OnUpdateSoundsApplause() const;
    bool OnUpdateSoundsBeep() const;

    // Printing hooks. OnPreparePrinting refuses on the Play screen or for a
    // client width of 640 or less, and otherwise shows the dialog when
    // showDialog is true. OnPrint prints every page on an open printer surface.
    bool OnPreparePrinting(QPrinter& printer, bool showDialog);
    void OnPrint(CDrawingSurface& printer, const Rect& rectDraw);
    // The whole job without the dialog, for a printer that is set up (tests print to PDF).
    bool PrintTo(QPrinter& printer);

    const CGameSession& Session() const;
    const std::string& WindowTitle() const;
    // The client area as currently shown.
    const QImage& BackBuffer() const;

    // What the run has laid out and chosen, for the window that holds the
    // view, for tests and for benchmarks. Before the first paint nothing is
    // laid out and these hold their initial values.
    bool LaidOut() const;
    const CScreenLayout& Layout() const;
    const CSessionFont& SessionFont() const;
    const CMenuFonts& MenuFonts() const;
    // The Instructions as paginated for the screen, in their body font, and
    // the page shown (from 1).
    const CPageBuffer& ScreenPages() const;
    const CFontObject& BodyFont() const;
    int CurrentPage() const;
    // What the last print job paginated.
    const CPrintJobState& LastPrintJob() const;
    // How many whole screens have been drawn into the back buffer. A paint
    // that finds nothing changed since the last one shows the buffer again
    // without drawing.
    int WholeScreenDraws() const;
    // How many Instructions pages were shown as drawn ahead, and a wait
    // until every page asked for ahead is drawn (a player reads a page for
    // seconds; tests and benchmarks do not).
    int PagesShownDrawnAhead() const;
    void FinishDrawingAhead();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Keeps the back buffer at the client size until the layout fixes it.
    void PrepareBackBuffer();
    // A held paint once the size is confirmed (see DrawHeldPaintsEarly).
    void DrawEarlyPicture();
    // Undoes a layout made for a picture drawn early at another size.
    void ForgetEarlyLayoutUnlessSized(const Rect& client);
    // Learns where the paint's copy lands in the window's buffer and, if the
    // back buffer's rows sit where that copy is slow, moves them.
    void KeepCopyFast(const QPainter& painter);
    // Shows the back buffer as it is, without running the paint routine:
    // the part in area (client coordinates), or all of it.
    void ShowBackBuffer(const Rect* area = nullptr);
    // Opens a surface on the back buffer for draw; while any is open the
    // buffer is neither replaced nor shown.
    void WithBackBufferSurface(const std::function<void(CDrawingSurface&)>& draw);
    // WithBackBufferSurface, then shows the result.
    void DrawOnClientArea(const std::function<void(CDrawingSurface&)>& draw);
    void RedrawBuffer();
    void RedrawNow();
    void DrawMenuNow();
    void DrawInstructionsNow();
    // The current page from the pages drawn ahead, if it is there and fits
    // the back buffer; true when it is now the back buffer.
    bool ShowPageDrawnAhead();
    // Asks for the pages a key can turn to next.
    void DrawNeighbourPagesAhead();
    // The paint routine; onBackBuffer says that surface draws into the back
    // buffer, which may then be shown again as it is.
    void DrawRoutine(CDrawingSurface& surface, bool onBackBuffer);
    bool ShownScreenIsCurrent() const;
    // Records that the back buffer now holds the whole screen of the current state.
    void ScreenDrawn();
    void MakeLayout(CDrawingSurface& surface);
    void EndRun(bool tellPlayer);
    // The preparation, then the job; false when either refuses.
    bool RunPrint(QPrinter& printer, bool showDialog);
    bool AcceptsInput() const;
    bool PrintingAllowedNow() const;

    IViewHost& host_;
    ISoundPlayer& sounds_;
    using State = CViewState;
    std::unique_ptr<State> state_;
    QImage backBuffer_;
    bool showOnly_ = false;
    bool firstPaintHeld_ = false;
    bool drawHeldPaintsEarly_ = false;
    bool drawingEarly_ = false;
    // The back buffer holds a prepared picture that no paint may show yet.
    bool preparedPictureHidden_ = false;
    int openSurfaces_ = 0;
    // Where in its page the window's copy of the view's first row starts, as
    // seen at the last paint; a new back buffer is placed to suit it.
    std::size_t copyTargetOffset_ = 0;
    std::unique_ptr<CPagesDrawnAhead> pagesAhead_;
    std::shared_ptr<const CPageDrawJob> pageJob_;
    int pagesShownDrawnAhead_ = 0;
};
