// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>

namespace verbolandia {

class CBackBuffer;
class CPagesDrawnAhead;
struct CPageBuffer;
struct CPageDrawJob;
struct InstructionsScreenResources;

// The Instructions screen's pages as the keys turn them. The pages a key can
// turn to next are drawn ahead on a thread of their own, by the same routine
// as the screen's, into images a turn swaps into the back buffer.
class CInstructionsPager {
public:
    CInstructionsPager();
    // Waits for the page being drawn ahead, if any.
    ~CInstructionsPager();
    CInstructionsPager(const CInstructionsPager&) = delete;
    CInstructionsPager& operator=(const CInstructionsPager&) = delete;

    // Page `page` (from 1), if it was drawn ahead for the buffer as it is:
    // then it is the buffer's image, the image it replaced is kept as the
    // page it showed, and the result is true. Never while a surface is open
    // on the buffer.
    bool ShowDrawnAhead(CBackBuffer& buffer, int page);
    // Asks for the neighbours of page `page` of pages, drawn with screen for
    // images like the buffer's.
    void DrawNeighboursAhead(const InstructionsScreenResources& screen, const CPageBuffer& pages, int page,
                             const CBackBuffer& buffer);
    // Off the Instructions, no page is kept for a turn.
    void Forget();
    // Ends the drawing thread. The program may end with the C library's exit,
    // whose static destructors end the toolkit: no page may be drawing then.
    void Stop();

    // How many pages were shown as drawn ahead, and a wait until every page
    // asked for ahead is drawn (a player reads a page for seconds; tests and
    // benchmarks do not).
    int PagesShownDrawnAhead() const { return pagesShownDrawnAhead_; }
    void FinishDrawingAhead();

private:
    std::unique_ptr<CPagesDrawnAhead> ahead_;
    std::shared_ptr<const CPageDrawJob> job_;
    int pagesShownDrawnAhead_ = 0;
};

} // namespace verbolandia
