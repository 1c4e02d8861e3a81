// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "VerbolandiaView.h"

#include "HitTests.h"
#include "KeyRouting.h"
#include "MenuScreen.h"
#include "PlayScreen.h"
#include "SizeRules.h"
#include "ViewStartUp.h"
#include "ViewState.h"
#include "WindowTitle.h"

#include "game/SoundIds.h"
#include "game/WordTable.h"
#include "instructions/InstructionsScreen.h"
#include "platform/SoundPlayer.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace verbolandia {

namespace {

constexpr const char* abortMessage =
    "Program Abort: This game needs a minimum screen width of 800 and a minimum screen height of 600.";

InstructionsScreenResources InstructionsLook(const CViewState& s)
{
    const CScreenLayout& layout = s.runLayout.layout;
    return {layout.clientRect,         layout.pageTextLeft,    layout.pageTextTop,     &s.paints.paleGreenBrush,
            &s.runLayout.bodyFont,     &layout.headingFont,    &layout.pageNumberFont, layout.pageNumberBox,
            s.paints.instructionsText, s.paints.pageNumberText};
}

} // namespace

CVerbolandiaView::CVerbolandiaView(ISoundPlayer& sounds, QWidget* parent, FirstPaint firstPaint)
    : QWidget(parent),
      sounds_(sounds),
      state_(std::make_unique<CViewState>()),
      startUp_(*state_, backBuffer_,
               {[this] { return ClientRect(); }, [this] { return devicePixelRatioF(); },
                [this] { FitBackBuffer(); },
                [this] {
                    backBuffer_.Draw(
                        [this](CDrawingSurface& surface) { OnDraw(surface, DrawTarget::BackBuffer); });
                },
                [this] { ScreenDrawn(); }},
               firstPaint == FirstPaint::AtBegin),
      input_([this](const CInput& input) { CarryOut(input); }),
      readout_(*state_, backBuffer_, pager_, startUp_, input_)
{
    connect(&sounds_, &ISoundPlayer::WaitedSoundEnded, this, [this] { input_.EndWait(); });
    setFocusPolicy(Qt::StrongFocus);
    // Every paint covers the whole client area from the back buffer.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    FitBackBuffer();
}

CVerbolandiaView::~CVerbolandiaView() = default;

void CVerbolandiaView::FitBackBuffer()
{
    // Keep the last picture once the size is fixed: a new size ends the run
    // at the next paint.
    if (Phase() == StartUpPhase::Ending)
        return;
    const CScreenLayout& layout = state_->runLayout.layout;
    if (layout.layoutDone && ClientRect() != layout.laidOutRect)
        return;
    const qreal ratio = devicePixelRatioF();
    backBuffer_.Fit(DevicePixels(size(), ratio), ratio);
}

void CVerbolandiaView::ShowBackBuffer(const Rect* area)
{
    // A draw nested in another (the paint routine drawing the Instructions
    // page on a surface of its own) is shown once, when the outer one ends;
    // inside a paint, that paint shows it.
    if (!isVisible() || backBuffer_.SurfaceOpen())
        return;
    // The buffer holds what is unshown: the paint copies it as it is.
    showingDraw_ = true;
    if (area)
        repaint(area->left, area->top, area->right - area->left, area->bottom - area->top);
    else
        repaint();
    showingDraw_ = false;
}

void CVerbolandiaView::DrawAndShow(const std::function<void(CDrawingSurface&)>& draw)
{
    backBuffer_.Draw(draw);
    ShowBackBuffer();
}

void CVerbolandiaView::EndRun(bool tellPlayer)
{
    startUp_.SizeRefused();
    if (tellPlayer)
        emit AbortMessageDue(abortMessage);
    pager_.Stop();
    emit RunEnded();
}

void CVerbolandiaView::OnDraw(CDrawingSurface& surface)
{
    // The surface may be anything: afterwards, what the back buffer shows is not known.
    OnDraw(surface, DrawTarget::AnySurface);
    backBuffer_.Forget();
}

void CVerbolandiaView::OnDraw(CDrawingSurface& surface, DrawTarget target)
{
    if (Phase() == StartUpPhase::Ending)
        return;
    SetTitle();
    if (!ApplySizeRules(surface))
        return;
    MakeLayoutOnce(surface);
    // Nothing the screens draw from has changed since the buffer was drawn:
    // the draw and the introduction are already behind it.
    if (target == DrawTarget::BackBuffer && backBuffer_.Shows(state_->run.session, state_->run.currentPage))
        return;
    const bool recordHere = DrawScreen(surface);
    StartIntroductionIfDue();
    // Recorded after the introduction, which the session remembers.
    if (recordHere && target == DrawTarget::BackBuffer)
        ScreenDrawn();
}

void CVerbolandiaView::SetTitle()
{
    state_->windowTitle = CurrentWindowTitle();
    emit TitleSet();
}

bool CVerbolandiaView::ApplySizeRules(CDrawingSurface& surface)
{
    CScreenLayout& layout = state_->runLayout.layout;
    layout.clientRect = ClientRect();
    surface.SetBkModeTransparent();
    switch (JudgeClientSize(layout.clientRect, layout.layoutDone, layout.laidOutRect, devicePixelRatioF())) {
    case SizeVerdict::EndQuietly: EndRun(false); return false;
    case SizeVerdict::EndWithMessage: EndRun(true); return false;
    case SizeVerdict::Draw: break;
    }
    return true;
}

void CVerbolandiaView::MakeLayoutOnce(CDrawingSurface& surface)
{
    CViewState& s = *state_;
    s.runLayout.sessionFont.ComputeHeights(s.runLayout.layout.clientRect.bottom);
    if (!s.runLayout.layout.layoutDone)
        MakeMenuLayout(s.runLayout, surface);
    // A picture shows only the Menu: the Instructions are paginated at the
    // first paint, behind the picture already on the screen.
    if (Phase() != StartUpPhase::Running || s.runLayout.screenPaginated)
        return;
    // The pages are measured on the back buffer whatever the surface, so the
    // screen's pagination never depends on where the first paint went.
    backBuffer_.Read(
        [&](CDrawingSurface& clientArea) { PaginateRunForScreen(s.runLayout, s.instructionLines, clientArea); });
}

void CVerbolandiaView::PrepareNewWordIfPending()
{
    CGameSession& session = state_->run.session;
    if (!session.newWordPending)
        return;
    session.PrepareNewWord();
    sounds_.StartSound(CWordTable::WordSoundId(session.category, session.CurrentWordRow()));
}

bool CVerbolandiaView::DrawScreen(CDrawingSurface& surface)
{
    CViewState& s = *state_;
    switch (s.run.session.mode) {
    case ScreenMode::Menu: DrawMenu(surface); return true;
    // The page is drawn on the back buffer whatever the surface, and recorded there.
    case ScreenMode::Instructions: DrawInstructionsNow(); return false;
    case ScreenMode::Play:
        DrawPlayPage(surface, backBuffer_.Image(), s.runLayout.layout, s.paints, s.run.session);
        PrepareNewWordIfPending();
        DrawPlayWord(surface, s.runLayout.layout, s.paints, s.runLayout.sessionFont, s.run.session);
        return true;
    default: return false;
    }
}

void CVerbolandiaView::DrawMenu(CDrawingSurface& surface)
{
    CViewState& s = *state_;
    MakeMenuFonts(surface, s.runLayout.layout.clientRect, s.runLayout.menuFonts);
    DrawMenuScreen(surface, s.runLayout.layout, s.paints, s.runLayout.sessionFont, s.run.session,
                   s.runLayout.menuFonts);
}

void CVerbolandiaView::StartIntroductionIfDue()
{
    // A picture is not yet the game: the introduction waits for the first paint.
    if (state_->run.session.mode == ScreenMode::Menu && Phase() == StartUpPhase::Running &&
        state_->run.TakeIntroduction())
        sounds_.StartSound(SOUND_INTRO);
}

void CVerbolandiaView::DrawInstructionsNow()
{
    CViewState& s = *state_;
    const InstructionsScreenResources look = InstructionsLook(s);
    const int page = s.run.currentPage;
    if (pager_.ShowDrawnAhead(backBuffer_, page))
        ShowBackBuffer();
    else
        DrawAndShow(
            [&](CDrawingSurface& surface) { DrawInstructionsPage(surface, look, s.runLayout.screenPages, page); });
    ScreenDrawn();
    pager_.DrawNeighboursAhead(look, s.runLayout.screenPages, page, backBuffer_);
}

void CVerbolandiaView::DrawMenuNow()
{
    pager_.Forget();
    DrawAndShow([this](CDrawingSurface& surface) { DrawMenu(surface); });
    ScreenDrawn();
}

void CVerbolandiaView::ScreenDrawn()
{
    backBuffer_.ScreenDrawn(state_->run.session, state_->run.currentPage);
    emit ScreenChanged();
}

void CVerbolandiaView::DrawScreenNow()
{
    DrawAndShow([this](CDrawingSurface& surface) { OnDraw(surface, DrawTarget::BackBuffer); });
}

void CVerbolandiaView::DrawPointsHeaderNow()
{
    const CViewState& s = *state_;
    const CScreenLayout& layout = s.runLayout.layout;
    DrawPointsHeader(backBuffer_.Image(), layout, s.paints, s.run.session);
    backBuffer_.PartDrawn();
    // The header draws only inside its three boxes; copying the rest of a 4K
    // buffer to the window would cost many times the draw.
    ShowBackBuffer(&layout.pointsHeaderBand);
    emit ScreenChanged();
}

void CVerbolandiaView::Receive(CInput input) { input_.Arrive(std::move(input)); }

void CVerbolandiaView::CarryOut(const CInput& input)
{
    if (const auto* press = std::get_if<CPressInput>(&input))
        OnLButtonDown(0, press->x, press->y);
    else if (const auto* key = std::get_if<CKeyInput>(&input))
        OnKeyDown(key->key, 1, 0);
    else if (const auto* command = std::get_if<CCommandInput>(&input))
        emit CommandDue(command->id);
}

void CVerbolandiaView::PlaySoundAndWait(int number, std::function<void()> then)
{
    if (sounds_.StartWaitedSound(number))
        input_.WaitThen(std::move(then));
    else
        then();
}

void CVerbolandiaView::OnLButtonDown(unsigned, int x, int y)
{
    CViewState& s = *state_;
    CGameSession& session = s.run.session;
    if (!readout_.AcceptsInput())
        return;

    if (session.mode == ScreenMode::Menu) {
        const int category = CategoryAt(s.runLayout.layout, session, x, y);
        if (category >= 0) {
            session.ChooseCategory(category);
            DrawScreenNow();
        }
        return;
    }
    if (session.mode != ScreenMode::Play)
        return;

    switch (PlayTargetAt(s.runLayout.layout, session, x, y)) {
    case PlayTarget::SpanishWord:
        PlaySoundAndWait(CWordTable::WordSoundId(session.category, session.CurrentWordRow()), [] {});
        break;
    case PlayTarget::RightChoice:
        PlaySoundAndWait(session.RightAnswerSound(), [this, &session] {
            session.AnswerRight();
            DrawScreenNow();
        });
        break;
    case PlayTarget::AnswerColumn: {
        COLORREF shown = 0;
        backBuffer_.Read([&](CDrawingSurface& clientArea) { shown = clientArea.GetPixel(x, y); });
        if (!CountsAsWrongAnswer(shown))
            break;
        PlaySoundAndWait(SOUND_WRONG, [this, &session] {
            session.AnswerWrong();
            DrawPointsHeaderNow();
        });
        break;
    }
    case PlayTarget::Nothing: break;
    }
}

void CVerbolandiaView::OnKeyDown(unsigned key, unsigned, unsigned)
{
    if (!readout_.AcceptsInput())
        return;
    CGameRun& run = state_->run;
    const KeyAction action = RouteKey(key, run.session.mode, run.session.IsGameOver());
    switch (run.CarryOut(action, state_->runLayout.screenPages.pageCount)) {
    case ScreenToDraw::Instructions: DrawInstructionsNow(); break;
    case ScreenToDraw::Menu: DrawMenuNow(); break;
    case ScreenToDraw::None: break;
    }
}

void CVerbolandiaView::OnFileNew()
{
    if (readout_.AcceptsInput())
        DrawScreenNow();
    else
        update();
}

bool CVerbolandiaView::OnUpdateFilePrint() const { return PrintCommandOffered(state_->run.session.mode); }

void CVerbolandiaView::OnSoundsApplause() { state_->run.ChooseApplause(); }
void CVerbolandiaView::OnSoundsBeep() { state_->run.ChooseBeep(); }
bool CVerbolandiaView::OnUpdateSoundsApplause() const { return state_->run.ApplauseOffered(); }
bool CVerbolandiaView::OnUpdateSoundsBeep() const { return state_->run.BeepOffered(); }

bool CVerbolandiaView::PrintingAllowedNow() const
{
    return PrintingAllowed(state_->run.session.mode, state_->runLayout.layout.clientRect.right);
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
    CViewState& s = *state_;
    PrintInstructions(printer, rectDraw, s.instructionLines, s.windowTitle, s.printJob);
}

void CVerbolandiaView::OnFilePrint() { RunPrintCommand(*this); }

void CVerbolandiaView::DrawPicture(QSize size, PictureDraw draw)
{
    if (draw == PictureDraw::Ahead) {
        startUp_.DrawMenuAhead(size);
        return;
    }
    if (Phase() == StartUpPhase::Held && size != this->size())
        resize(size);
    startUp_.PreparePicture();
}

bool CVerbolandiaView::Begin()
{
    if (!startUp_.Begin())
        return false;
    if (isVisible())
        repaint();
    return Phase() == StartUpPhase::Running && state_->runLayout.layout.layoutDone;
}

void CVerbolandiaView::paintEvent(QPaintEvent*)
{
    switch (Phase()) {
    case StartUpPhase::Held: startUp_.PaintPicture(); break;
    case StartUpPhase::Running:
        // What a handler drew is copied as it is, without drawing it again;
        // but the size rules hold at every paint, so a window resized since
        // that draw ends the run here. A paint the window system asks for
        // sets the title too, as the paint routine would; the handler's own
        // showing of its draw leaves the title to the draw. Every other
        // paint runs the paint routine.
        if (!backBuffer_.Unshown()) {
            FitBackBuffer();
            backBuffer_.Draw([this](CDrawingSurface& surface) { OnDraw(surface, DrawTarget::BackBuffer); });
        } else {
            if (!showingDraw_)
                SetTitle();
            backBuffer_.Read([this](CDrawingSurface& surface) { (void)ApplySizeRules(surface); });
        }
        break;
    case StartUpPhase::Ending: break;
    }
    QPainter painter(this);
    backBuffer_.KeepCopyFast(painter);
    painter.drawImage(QPointF(0, 0), backBuffer_.Image());
    backBuffer_.Shown();
}

void CVerbolandiaView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPointF at = event->position();
    const int x = static_cast<int>(std::floor(at.x()));
    const int y = static_cast<int>(std::floor(at.y()));
    Receive(CPressInput{x, y});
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
    Receive(CKeyInput{key});
    event->accept();
}

void CVerbolandiaView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A held view makes its buffer when it draws: the sizes a window system
    // gives before the one it keeps would each cost a new one.
    if (Phase() != StartUpPhase::Held)
        FitBackBuffer();
}

} // namespace verbolandia
