#pragma once

#include "ViewHost.h"
#include "platform/Geometry.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>

class CDrawingSurface;
class CGameSession;
struct CViewState;
class ISoundPlayer;
class QPrinter;

// Virtual-key codes of the keys the view acts on.
constexpr unsigned VK_PRIOR = 0x21;
constexpr unsigned VK_NEXT = 0x22;
constexpr unsigned VK_END = 0x23;
constexpr unsigned VK_HOME = 0x24;
constexpr unsigned VK_F1 = 0x70;

// The game's widget: owns the whole state of the run (session, layout,
// palette, fonts, instruction text and pages, print state, window title),
// draws every screen into a back buffer of its client size and turns the left
// button and the keys into game actions.
class CVerbolandiaView : public QWidget {
    Q_OBJECT
public:
    CVerbolandiaView(IViewHost& host, ISoundPlayer& sounds, QWidget* parent = nullptr);
    ~CVerbolandiaView() override;

    // The paint routine, for a paint and for the handlers' immediate redraws.
    void OnDraw(CDrawingSurface& surface);

    // While held, a paint shows the back buffer as it is (black) and the
    // paint routine does not run: no title, no size rule, no layout. The
    // window that holds the view holds it until the window system has
    // settled the view's size; releasing paints at once, and that paint is
    // the first. A view nobody holds paints from its first paint event.
    void HoldFirstPaint();
    void ReleaseFirstPaint();
    bool FirstPaintHeld() const { return firstPaintHeld_; }

    void OnLButtonDown(unsigned flags, int x, int y);
    void OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags);

    // Commands of the frame and their enable rules.
    void OnFileNew();          // repaints; the game is unchanged
    void OnFilePrint();        // print dialog, then the job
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

    using State = CViewState;
    // Everything else the run owns, for the screens and for tests.
    const State& Internals() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Keeps the back buffer at the client size until the layout fixes it.
    void PrepareBackBuffer();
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
    void MakeLayout(CDrawingSurface& surface);
    void EndRun(bool tellPlayer);
    // The preparation, then the job; false when either refuses.
    bool RunPrint(QPrinter& printer, bool showDialog);
    bool AcceptsInput() const;
    bool PrintingAllowed() const;

    IViewHost& host_;
    ISoundPlayer& sounds_;
    std::unique_ptr<State> state_;
    QImage backBuffer_;
    bool showOnly_ = false;
    bool firstPaintHeld_ = false;
    int openSurfaces_ = 0;
};
