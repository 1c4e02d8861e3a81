// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "instructions/InstructionsScreen.h"
#include "instructions/PageBuffer.h"
#include "platform/DrawingSurface.h"
#include "platform/Geometry.h"

#include <QImage>
#include <QSize>

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace verbolandia {

// Everything a page is drawn from: copies of what the screen draws with, the
// fonts resolved before they are handed over, so the thread only ever reads
// them.
struct CPageDrawJob {
    CPageDrawJob(const InstructionsScreenResources& screen, const CPageBuffer& screenPages, QSize imagePixels,
                 qreal imageRatio, std::size_t imagePageOffset);
    CPageDrawJob(const CPageDrawJob&) = delete;
    CPageDrawJob& operator=(const CPageDrawJob&) = delete;

    CBrush paleGreenBrush;
    CFontObject bodyFont;
    CFontObject headingFont;
    CFontObject pageNumberFont;
    // As the screen's, pointing at the copies above.
    InstructionsScreenResources resources;
    CPageBuffer pages;
    QSize pixels;
    qreal ratio = 1.0;
    std::size_t pageOffset = 0; // where the image's rows start in their page
};

// Instructions pages drawn before the player turns to them, on a thread of
// their own, each into an image the size of the back buffer.
//
// Text above the toolkit's glyph cache limit (64 device pixels to the em) is
// filled from its outlines at every draw: a whole page of it, as on a 4K
// screen, takes many frames, while a player reads a page for seconds. The
// page drawn here is the one the screen would draw, pixel for pixel: the same
// routine on a fresh surface, which covers the whole client area.
class CPagesDrawnAhead {
public:
    CPagesDrawnAhead() = default;
    // Waits for the page being drawn, if any: at most one page's draw.
    ~CPagesDrawnAhead();
    CPagesDrawnAhead(const CPagesDrawnAhead&) = delete;
    CPagesDrawnAhead& operator=(const CPagesDrawnAhead&) = delete;

    // Draws these pages (from 1) of job ahead, and forgets every other page
    // drawn or asked for. A page already drawn for the same job is kept.
    void DrawAhead(const std::shared_ptr<const CPageDrawJob>& job, const std::set<int>& pages);
    // Page `page` of job, as drawn ahead. If it is being drawn, waits for it;
    // if it was asked for but not begun, or never asked for, returns a null
    // image and draws nothing for it: drawing it at once is as quick.
    QImage Take(const std::shared_ptr<const CPageDrawJob>& job, int page);
    // The back buffer a turn replaced, which shows page `page` of job as the
    // screen drew it: kept as that page if the next DrawAhead asks for it,
    // else drawn over or freed on the thread.
    void Keep(const std::shared_ptr<const CPageDrawJob>& job, int page, QImage image);
    // Forgets every page, drawn or asked for, and frees their images.
    void Forget();
    // Waits until nothing is left to draw.
    void WaitUntilIdle();

private:
    void Run();
    // With the lock held: the job changed, or nothing is kept.
    void ForgetLocked();
    void RecycleLocked(QImage image);
    void StartThreadLocked();
    // With the lock held: a spare image that fits job, or a new one.
    QImage ImageForLocked(const CPageDrawJob& job);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<const CPageDrawJob> job_;
    std::set<int> wanted_;
    std::deque<int> queue_;
    std::map<int, QImage> drawn_;
    // Freeing a 4K image gives its 8000 pages back to the system, which takes
    // longer than a frame; images are reused, and freed on the thread.
    std::vector<QImage> spare_;
    std::vector<QImage> discarded_;
    int drawing_ = 0;              // the page on the thread now, 0 for none
    unsigned long generation_ = 0; // counts the times everything was forgotten
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace verbolandia
