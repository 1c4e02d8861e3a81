// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewReadout.h"

#include "BackBuffer.h"
#include "InputQueue.h"
#include "InstructionsPager.h"
#include "ViewStartUp.h"
#include "ViewState.h"

namespace verbolandia {

// Answers questions about a view's run by forwarding to the state, back buffer, pager, start-up or
// input queue it was built on. It keeps no copies, so a reference handed out shows later changes:
// when the start-up assigns a whole new run layout, the same reference reads the new one.
const CGameSession& CViewReadout::Session() const { return state_.run.session; }
const std::string& CViewReadout::WindowTitle() const { return state_.windowTitle; }
const QImage& CViewReadout::BackBuffer() const { return backBuffer_.Image(); }
bool CViewReadout::LayoutDone() const { return state_.runLayout.layout.layoutDone; }
const CScreenLayout& CViewReadout::Layout() const { return state_.runLayout.layout; }
const CSessionFont& CViewReadout::SessionFont() const { return state_.runLayout.sessionFont; }
const CMenuFonts& CViewReadout::MenuFonts() const { return state_.runLayout.menuFonts; }
const CPageBuffer& CViewReadout::ScreenPages() const { return state_.runLayout.screenPages; }
const CFontObject& CViewReadout::BodyFont() const { return state_.runLayout.bodyFont; }
// Neither test is enough alone: a picture drawn while the phase is Held can already have set
// layoutDone, and a view that starts Running has no layout before its first paint.
bool CViewReadout::AcceptsInput() const { return LayoutDone() && startUp_.Phase() == StartUpPhase::Running; }
int CViewReadout::CurrentPage() const { return state_.run.currentPage; }
const CPrintJobState& CViewReadout::LastPrintJob() const { return state_.printJob; }
int CViewReadout::WholeScreenDraws() const { return backBuffer_.WholeScreenDraws(); }
int CViewReadout::PagesShownDrawnAhead() const { return pager_.PagesShownDrawnAhead(); }
bool CViewReadout::WaitingForSound() const { return input_.Waiting(); }

} // namespace verbolandia
