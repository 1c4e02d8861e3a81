// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VerbolandiaView.h"

#include "KeyRouting.h"
#include "MenuScreen.h"
#include "PagesDrawnAhead.h"
#include "PlayScreen.h"
#include "SizeRules.h"
#include "ViewState.h"
#include "WindowTitle.h"

#include "game/SoundIds.h"
#include "game/WordTable.h"
#include "instructions/InstructionsScreen.h"
#include "instructions/Paginator.h"
#include "platform/FrameImage.h"
#include "platform/SoundPlayer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

#include <cmath>
#include <set>
#include <utility>

namespace {

constexpr const char* abortMessage =
    "Program Abort: This game needs a minimum screen width of 800 and a minimum screen height of 600.";

} // namespace

CVerbolandiaView::CVerbolandiaView(IViewHost& host, ISoundPlayer& sounds, QWidget* parent)
    : QWidget(parent), host_(host), sounds_(sounds), state_(std::make_unique<State>())
{
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers the whole client area from the back buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    PrepareBackBuffer();
}

CVerbolandiaView::~CVerbolandiaView() = default;

int CVerbolandiaView::PagesShownDrawnAhead() const { return pagesShownDrawnAhead_; }

void CVerbolandiaView::FinishDrawingAhead()
{
    if (pagesAhead_)
        pagesAhead_->WaitUntilIdle();
}

const CGameSession& CVerbolandiaView::Session() const { return state_->session; }
const std::string& CVerbolandiaView::WindowTitle() const { return state_->windowTitle; }
const QImage& CVerbolandiaView::BackBuffer() const { return backBuffer_; }
bool CVerbolandiaView::LaidOut() const { return state_->layout.layoutDone != 0; }
const CScreenLayout& CVerbolandiaView::Layout() const { return state_->layout; }
const CSessionFont& CVerbolandiaView::SessionFont() const { return state_->sessionFont; }
const CMenuFonts& CVerbolandiaView::MenuFonts() const { return state_->menuFonts; }
const CPageBuffer& CVerbolandiaView::ScreenPages() const { return state_->screenPages; }
const CFontObject& CVerbolandiaView::BodyFont() const { return state_->bodyFont; }
int CVerbolandiaView::WholeScreenDraws() const { return state_->wholeScreenDraws; }
int CVerbolandiaView::CurrentPage() const { return state_->currentPage; }
const CPrintJobState& CVerbolandiaView::LastPrintJob() const { return state_->printJob; }

void CVerbolandiaView::PrepareBackBuffer()
{
    State& s = *state_;
    // Never pull the image from under an open painter, and keep the last
    // picture once the size is fixed: a new size ends the run at the next paint.
    if (openSurfaces_ > 0 || s.ending)
        return;
    const Rect client{0, 0, width(), height()};
    if (s.layout.layoutDone && client != s.layout.laidOutRect)
        return;
    const qreal ratio = devicePixelRatioF();
    QSize pixels(static_cast<int>(std::ceil(width() * ratio)), static_cast<int>(std::ceil(height() * ratio)));
    pixels = pixels.expandedTo(QSize(1, 1));
    if (backBuffer_.size() == pixels && backBuffer_.devicePixelRatio() == ratio)
        return;
    s.shownScreen.reset();
    backBuffer_ = NewFrameImage(pixels, ratio, FrameSourceOffsetFor(copyTargetOffset_));
}

void CVerbolandiaView::KeepCopyFast(const QPainter& painter)
{
    // Where the view's first row lands in the window's own buffer, when that
    // buffer is an image of 32-bit pixels, as the raster platforms' are.
    const QPaintEngine* engine = painter.paintEngine();
    const QPaintDevice* device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image)
        return;
    const auto& target = static_cast<const QImage&>(*device);
    const QPoint origin = painter.deviceTransform().map(QPointF(0, 0)).toPoint();
    if (target.depth() != 32 || origin.x() < 0 || origin.y() < 0 || origin.y() >= target.height())
        return;
    copyTargetOffset_ = PageOffsetOf(target.constScanLine(origin.y()) + origin.x() * 4);
    if (openSurfaces_ == 0 && FrameCopyWouldStall(PageOffsetOf(backBuffer_.constBits()), copyTargetOffset_))
        backBuffer_ = MovedFrameImage(backBuffer_, FrameSourceOffsetFor(copyTargetOffset_));
}

void CVerbolandiaView::ShowBackBuffer(const Rect* area)
{
    // A draw nested in another (the paint routine drawing the Instructions
    // page on a surface of its own) is shown once, when the outer one ends;
    // inside a paint, that paint shows it.
    if (!isVisible() || openSurfaces_ > 0)
        return;
    showOnly_ = true;
    if (area)
        repaint(area->left, area->top, area->right - area->left, area->bottom - area->top);
    else
        repaint();
    showOnly_ = false;
}

void CVerbolandiaView::WithBackBufferSurface(const std::function<void(CDrawingSurface&)>& draw)
{
    ++openSurfaces_;
    {
        CDrawingSurface surface(backBuffer_);
        draw(surface);
    }
    --openSurfaces_;
}

void CVerbolandiaView::DrawOnClientArea(const std::function<void(CDrawingSurface&)>& draw)
{
    // A handler draws into the picture as it is, never into a buffer made
    // afresh, so a partial redraw never lands on a blank image.
    WithBackBufferSurface(draw);
    ShowBackBuffer();
}

void CVerbolandiaView::EndRun(bool tellPlayer)
{
    State& s = *state_;
    s.ending = true;
    if (tellPlayer)
        host_.ShowAbortMessage(abortMessage);
    // The program may end with the C library's exit, whose static
    // destructors end the toolkit: no page may be drawing then.
    pagesAhead_.reset();
    host_.EndProgram();
}

void CVerbolandiaView::OnDraw(CDrawingSurface& surface)
{
    // The surface may be anything: afterwards, what the back buffer shows is not known.
    DrawRoutine(surface, false);
    state_->shownScreen.reset();
}

bool CVerbolandiaView::ShownScreenIsCurrent() const
{
    const State& s = *state_;
    return s.shownScreen && s.shownScreen->session == s.session && s.shownScreen->currentPage == s.currentPage;
}

void CVerbolandiaView::ScreenDrawn()
{
    State& s = *state_;
    s.shownScreen.emplace(State::ShownScreen{s.session, s.currentPage});
    ++s.wholeScreenDraws;
}

void CVerbolandiaView::DrawRoutine(CDrawingSurface& surface, bool onBackBuffer)
{
    State& s = *state_;
    if (s.ending)
        return;

    s.windowTitle = CurrentWindowTitle();
    host_.SetTitle(s.windowTitle);

    CScreenLayout& layout = s.layout;
    layout.clientRect = {0, 0, width(), height()};
    surface.SetBkModeTransparent();
    const int H = layout.clientRect.bottom;

    switch (JudgeClientSize(layout.clientRect, layout.layoutDone != 0, layout.laidOutRect)) {
    case SizeVerdict::EndQuietly: EndRun(false); return;
    case SizeVerdict::EndWithMessage: EndRun(true); return;
    case SizeVerdict::Draw: break;
    }

    s.sessionFont.ComputeHeights(H);
    if (!layout.layoutDone)
        MakeLayout(surface);

    // Nothing the screens draw from has changed since the buffer was drawn:
    // the Play screen's new word, the introduction and every other step of
    // the draw are already behind it.
    if (onBackBuffer && ShownScreenIsCurrent())
        return;

    switch (s.session.mode) {
    case Menu:
        DrawMenuScreen(surface, layout, s.paints, s.sessionFont, s.session, s.menuFonts);
        if (!s.session.introPlayed && !drawingEarly_) {
            sounds_.StartSound(SOUND_INTRO);
            s.session.introPlayed = 1;
        }
        break;
    // The page is drawn on the back buffer whatever the surface, and recorded there.
    case Instructions: DrawInstructionsNow(); return;
    case Play: DrawPlayScreen(surface, backBuffer_, layout, s.paints, s.sessionFont, s.session, sounds_); break;
    default: return;
    }
    if (onBackBuffer)
        ScreenDrawn();
}

void CVerbolandiaView::MakeLayout(CDrawingSurface& surface)
{
    State& s = *state_;
    CScreenLayout& layout = s.layout;
    const int W = layout.clientRect.right;
    const int H = layout.clientRect.bottom;

    layout.MakeFixedFonts(H);
    WithBackBufferSurface([&](CDrawingSurface& clientArea) {
        PaginateForScreen(s.instructionLines, W, H, clientArea, s.bodyFont, s.screenPages);
    });
    layout.laidOutRect = layout.clientRect;
    layout.ComputeRectangles(W, H);
    CSurfaceFaceProbe probe(surface);
    s.sessionFont.Choose(probe);
    layout.layoutDone = 1;
}

void CVerbolandiaView::DrawInstructionsNow()
{
    State& s = *state_;
    if (ShowPageDrawnAhead()) {
        ++pagesShownDrawnAhead_;
        ShowBackBuffer();
    } else {
        const InstructionsScreenResources resources{
            s.layout.clientRect,       &s.paints.paleGreenBrush, &s.bodyFont,
            &s.layout.headingFont,     &s.layout.pageNumberFont, s.layout.pageNumberBox,
            s.paints.instructionsText, s.paints.pageNumberText};
        DrawOnClientArea([&](CDrawingSurface& surface) {
            DrawInstructionsPage(surface, resources, s.screenPages, s.currentPage);
        });
    }
    ScreenDrawn();
    DrawNeighbourPagesAhead();
}

bool CVerbolandiaView::ShowPageDrawnAhead()
{
    // Inside a paint the back buffer has a painter open on it and stays.
    if (!pagesAhead_ || !pageJob_ || openSurfaces_ > 0)
        return false;
    QImage page = pagesAhead_->Take(pageJob_, state_->currentPage);
    if (page.isNull() || page.size() != backBuffer_.size() ||
        page.devicePixelRatio() != backBuffer_.devicePixelRatio())
        return false;
    // The buffer replaced shows the page turned from, whole, as the screen drew it.
    const bool shownPage = state_->shownScreen && state_->shownScreen->session.mode == Instructions;
    const int pageShown = shownPage ? state_->shownScreen->currentPage : 0;
    pagesAhead_->Keep(pageJob_, pageShown, std::exchange(backBuffer_, std::move(page)));
    return true;
}

void CVerbolandiaView::DrawNeighbourPagesAhead()
{
    State& s = *state_;
    const int pageCount = s.screenPages.pageCount;
    const int next = NextInstructionsPage(s.currentPage, pageCount);
    const int previous = PreviousInstructionsPage(s.currentPage, pageCount);
    std::set<int> wanted{next, previous};
    wanted.erase(s.currentPage);
    // At a ratio whose client area is not a whole number of device pixels,
    // the screen's fill leaves an edge of the buffer as it was, which a
    // fresh image cannot match.
    const qreal ratio = backBuffer_.devicePixelRatio();
    const QSizeF exact = QSizeF(s.layout.clientRect.right, s.layout.clientRect.bottom) * ratio;
    if (wanted.empty() || exact != QSizeF(backBuffer_.size()))
        return;

    if (!pageJob_ || pageJob_->pixels != backBuffer_.size() || pageJob_->ratio != ratio ||
        pageJob_->pageOffset != FrameSourceOffsetFor(copyTargetOffset_)) {
        auto job = std::make_shared<CPageDrawJob>(
            CPageDrawJob{s.layout.clientRect, s.paints.paleGreenBrush, s.bodyFont, s.layout.headingFont,
                         s.layout.pageNumberFont, s.layout.pageNumberBox, s.paints.instructionsText,
                         s.paints.pageNumberText, s.screenPages, backBuffer_.size(), ratio,
                         FrameSourceOffsetFor(copyTargetOffset_)});
        // Resolved here, so the drawing thread never resolves a font.
        (void)job->bodyFont.Font();
        (void)job->headingFont.Font();
        (void)job->pageNumberFont.Font();
        pageJob_ = std::move(job);
    }
    if (!pagesAhead_)
        pagesAhead_ = std::make_unique<CPagesDrawnAhead>();
    pagesAhead_->DrawAhead(pageJob_, wanted);
}

void CVerbolandiaView::DrawMenuNow()
{
    State& s = *state_;
    // Off the Instructions, no page is kept for a turn.
    if (pagesAhead_)
        pagesAhead_->Forget();
    DrawOnClientArea([&](CDrawingSurface& surface) {
        DrawMenuScreen(surface, s.layout, s.paints, s.sessionFont, s.session, s.menuFonts);
    });
    ScreenDrawn();
}

void CVerbolandiaView::RedrawNow()
{
    DrawOnClientArea([this](CDrawingSurface& surface) { DrawRoutine(surface, true); });
}

bool CVerbolandiaView::AcceptsInput() const
{
    // Before the first paint there is no layout to hit (a picture drawn early
    // is not yet the game); once ending, nothing acts.
    return state_->layout.layoutDone && !firstPaintHeld_ && !state_->ending;
}

void CVerbolandiaView::OnLButtonDown(unsigned, int x, int y)
{
    State& s = *state_;
    CGameSession& session = s.session;
    if (!AcceptsInput() || session.mode == Instructions)
        return;
    const CScreenLayout& layout = s.layout;

    if (session.mode == Menu) {
        for (int k = 0; k < 6; ++k) {
            if (ContainsInclusive(layout.categoryOvals[k], x, y) && !session.played[k]) {
                session.ChooseCategory(k);
                RedrawNow();
                return;
            }
        }
        return;
    }
    if (session.mode != Play)
        return;

    if (ContainsInclusive(layout.spanishOval, x, y)) {
        sounds_.PlaySoundAndWait(CWordTable::WordSoundId(session.category, session.CurrentWordRow()));
        return;
    }
    if (ContainsInclusive(layout.choiceOvals[session.CorrectPosition()], x, y)) {
        sounds_.PlaySoundAndWait(session.RightAnswerSound());
        session.AnswerRight();
        RedrawNow();
        return;
    }
    // A wrong answer is judged by what is shown: the black gaps and corners
    // around the wrong ovals do not count, their colour does.
    COLORREF shown = 0;
    WithBackBufferSurface([&](CDrawingSurface& clientArea) { shown = clientArea.GetPixel(x, y); });
    if (shown != 0 && ContainsStrict(layout.AnswerColumn(), x, y)) {
        sounds_.PlaySoundAndWait(SOUND_WRONG);
        session.AnswerWrong();
        DrawPointsHeader(backBuffer_, layout, s.paints, session);
        s.shownScreen.reset();
        // The header draws only inside its three boxes; copying the rest of
        // a 4K buffer to the window would cost many times the draw.
        const Rect header{layout.pointsLabelBox.left, layout.pointsLabelBox.top, layout.categoryNameBox.right,
                          layout.pointsLabelBox.bottom};
        ShowBackBuffer(&header);
    }
}

void CVerbolandiaView::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (!AcceptsInput())
        return;
    State& s = *state_;
    CGameSession& session = s.session;

    switch (RouteKey(key, session.mode, session.IsGameOver())) {
    case KeyAction::ShowInstructions:
        session.mode = Instructions;
        s.currentPage = 1;
        DrawInstructionsNow();
        break;
    case KeyAction::NextPage:
        s.currentPage = NextInstructionsPage(s.currentPage, s.screenPages.pageCount);
        DrawInstructionsNow();
        break;
    case KeyAction::PreviousPage:
        s.currentPage = PreviousInstructionsPage(s.currentPage, s.screenPages.pageCount);
        DrawInstructionsNow();
        break;
    case KeyAction::BackToMenu:
        // Straight to the Menu draw: leaving the instructions never replays the introduction.
        session.mode = Menu;
        DrawMenuNow();
        break;
    case KeyAction::NewGame:
        session.StartNewGame();
        DrawMenuNow();
        break;
    case KeyAction::None: break;
    }
}

void CVerbolandiaView::OnFileNew()
{
    if (AcceptsInput())
        RedrawNow();
    else
        update();
}

bool CVerbolandiaView::OnUpdateFilePrint() const { return state_->session.mode != Play; }

void CVerbolandiaView::OnSoundsApplause() { state_->session.applause = 1; }
void CVerbolandiaView::OnSoundsBeep() { state_->session.applause = 0; }
bool CVerbolandiaView::OnUpdateSoundsApplause() const { return state_->session.applause == 0; }
bool CVerbolandiaView::OnUpdateSoundsBeep() const { return state_->session.applause == 1; }

bool CVerbolandiaView::PrintingAllowedNow() const
{
    return PrintingAllowed(state_->session.mode, state_->layout.clientRect.right);
}

bool CVerbolandiaView::OnPreparePrinting(QPrinter& printer, bool showDialog)
{
    if (!PrintingAllowedNow())
        return false;
    return showDialog ? ShowPrintDialog(printer, this) : true;
}

void CVerbolandiaView::OnPrint(CDrawingSurface& printer, const Rect& rectDraw)
{
    if (!PrintingAllowedNow())
        return;
    State& s = *state_;
    PrintInstructions(printer, rectDraw, s.instructionLines, s.windowTitle, s.printJob);
}

bool CVerbolandiaView::RunPrint(QPrinter& printer, bool showDialog)
{
    if (!OnPreparePrinting(printer, showDialog))
        return false;
    return RunPrintJob(printer,
                       [this](CDrawingSurface& surface, const Rect& rectDraw) { OnPrint(surface, rectDraw); });
}

bool CVerbolandiaView::PrintTo(QPrinter& printer) { return RunPrint(printer, false); }

void CVerbolandiaView::OnFilePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    RunPrint(printer, true);
}

void CVerbolandiaView::HoldFirstPaint()
{
    // Only the first paint can be held back: afterwards the size is fixed.
    if (!state_->layout.layoutDone)
        firstPaintHeld_ = true;
}

void CVerbolandiaView::ReleaseFirstPaint()
{
    if (!firstPaintHeld_)
        return;
    firstPaintHeld_ = false;
    drawHeldPaintsEarly_ = false;
    preparedPictureHidden_ = false;
    ForgetEarlyLayoutUnlessSized({0, 0, width(), height()});
    if (isVisible())
        repaint();
}

void CVerbolandiaView::DrawHeldPaintsEarly()
{
    if (!firstPaintHeld_ || drawHeldPaintsEarly_)
        return;
    drawHeldPaintsEarly_ = true;
    preparedPictureHidden_ = false;
    update();
}

void CVerbolandiaView::PrepareEarlyPicture()
{
    if (!firstPaintHeld_ || drawHeldPaintsEarly_)
        return;
    DrawEarlyPicture();
    preparedPictureHidden_ = true;
}

void CVerbolandiaView::ForgetEarlyLayoutUnlessSized(const Rect& client)
{
    State& s = *state_;
    if (!s.layout.layoutDone || s.layout.laidOutRect == client)
        return;
    s.layout = CScreenLayout{};
    s.sessionFont = CSessionFont{};
    s.menuFonts = CMenuFonts{};
    s.screenPages = CPageBuffer{};
    s.bodyFont = CFontObject{};
    s.shownScreen.reset();
}

void CVerbolandiaView::DrawEarlyPicture()
{
    const Rect client{0, 0, width(), height()};
    // A size the rules refuse is left to the first paint, which tells the player.
    if (state_->ending || JudgeClientSize(client, false, client) != SizeVerdict::Draw) {
        PrepareBackBuffer();
        return;
    }
    ForgetEarlyLayoutUnlessSized(client);
    drawingEarly_ = true;
    RedrawBuffer();
    drawingEarly_ = false;
    // The first paint draws the screen again and starts its sound.
    state_->shownScreen.reset();
}

void CVerbolandiaView::paintEvent(QPaintEvent*)
{
    if (firstPaintHeld_ && preparedPictureHidden_) {
        QPainter(this).fillRect(rect(), Qt::black);
        return;
    }
    if (firstPaintHeld_ && drawHeldPaintsEarly_)
        DrawEarlyPicture();
    else if (firstPaintHeld_)
        PrepareBackBuffer();
    else if (!showOnly_ && !state_->ending)
        RedrawBuffer();
    QPainter painter(this);
    KeepCopyFast(painter);
    painter.drawImage(QPointF(0, 0), backBuffer_);
}

void CVerbolandiaView::RedrawBuffer()
{
    PrepareBackBuffer();
    WithBackBufferSurface([this](CDrawingSurface& surface) { DrawRoutine(surface, true); });
}

void CVerbolandiaView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF at = event->position();
    OnLButtonDown(0, static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
    event->accept();
}

void CVerbolandiaView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The second press of a double-click is not a press of its own.
    event->accept();
}

void CVerbolandiaView::keyPressEvent(QKeyEvent* event)
{
    const unsigned key = VirtualKeyOf(event->key());
    // Keys held with Alt belong to the frame's menus and system keys.
    if (key == 0 || (event->modifiers() & Qt::AltModifier)) {
        QWidget::keyPressEvent(event);
        return;
    }
    OnKeyDown(key, 1, 0);
    event->accept();
}

void CVerbolandiaView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    PrepareBackBuffer();
}
