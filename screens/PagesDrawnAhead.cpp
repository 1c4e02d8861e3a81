// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PagesDrawnAhead.h"

#include "platform/FrameImage.h"

#include <algorithm>

namespace verbolandia {

namespace {

// Two spares serve the two neighbours of a page.
constexpr std::size_t maxSpares = 2;

// A reused image must match the job in size, ratio, format, row length and the offset of its rows
// in their page. Format_RGB32 takes 4 bytes a pixel, so an image 1920 pixels wide needs rows of
// exactly 7680 bytes. constBits gives the address without detaching the image, which would copy
// shared pixels.
bool Fits(const QImage& image, const CPageDrawJob& job)
{
    return image.size() == job.pixels && image.devicePixelRatio() == job.ratio &&
        image.format() == QImage::Format_RGB32 && image.bytesPerLine() == job.pixels.width() * 4 &&
        PageOffsetOf(image.constBits()) == job.pageOffset;
}

// The page covers the whole image: every pixel of a reused one is drawn again.
void DrawPage(QImage& image, const CPageDrawJob& job, int page)
{
    CDrawingSurface surface(image);
    DrawInstructionsPage(surface, job.resources, job.pages, page);
}

} // namespace

CPageDrawJob::CPageDrawJob(const InstructionsScreenResources& screen, const CPageBuffer& screenPages,
                           QSize imagePixels, qreal imageRatio, std::size_t imagePageOffset)
    : paleGreenBrush(*screen.paleGreenBrush),
      bodyFont(*screen.bodyFont),
      headingFont(*screen.headingFont),
      pageNumberFont(*screen.pageNumberFont),
      resources(screen),
      pages(screenPages),
      pixels(imagePixels),
      ratio(imageRatio),
      pageOffset(imagePageOffset)
{
    // The copied resources still point at the screen's own objects here. Turning them to this
    // job's members lets the thread draw without touching the screen's; the addresses hold because
    // a job cannot be copied.
    resources.paleGreenBrush = &paleGreenBrush;
    resources.bodyFont = &bodyFont;
    resources.headingFont = &headingFont;
    resources.pageNumberFont = &pageNumberFont;
    // Resolved here, so the drawing thread never resolves a font.
    (void)bodyFont.Font();
    (void)headingFont.Font();
    (void)pageNumberFont.Font();
}

CPagesDrawnAhead::~CPagesDrawnAhead()
{
    {
        // Setting the flag under the lock keeps Run from missing it between its test and its wait.
        // The join must come after the unlock, since Run needs the mutex to finish.
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    if (thread_.joinable())
        thread_.join();
}

// Images are only moved to discarded_, so the caller, who holds the mutex, does not wait for them
// to be freed; Run does that.
void CPagesDrawnAhead::ForgetLocked()
{
    wanted_.clear();
    queue_.clear();
    for (auto& entry : drawn_)
        discarded_.push_back(std::move(entry.second));
    drawn_.clear();
    for (QImage& image : spare_)
        discarded_.push_back(std::move(image));
    spare_.clear();
    // Marks a page being drawn at this moment as stale: Run compares this count with the one it
    // noted before drawing.
    ++generation_;
}

void CPagesDrawnAhead::RecycleLocked(QImage image)
{
    if (image.isNull())
        return;
    if (spare_.size() < maxSpares && job_ && Fits(image, *job_))
        spare_.push_back(std::move(image));
    else
        discarded_.push_back(std::move(image));
}

QImage CPagesDrawnAhead::ImageForLocked(const CPageDrawJob& job)
{
    const auto fits = std::find_if(spare_.begin(), spare_.end(), [&](const QImage& i) { return Fits(i, job); });
    if (fits == spare_.end())
        return NewFrameImage(job.pixels, job.ratio, job.pageOffset);
    QImage image = std::move(*fits);
    spare_.erase(fits);
    return image;
}

void CPagesDrawnAhead::Keep(const std::shared_ptr<const CPageDrawJob>& job, int page, QImage image)
{
    {
        const std::lock_guard lock(mutex_);
        // The image is kept as a page only if the job is still the current one and the page is
        // neither drawn nor on the thread. Otherwise its pixels do not matter, and it is a spare
        // or is freed.
        if (page > 0 && job == job_ && Fits(image, *job) && !drawn_.contains(page) && page != drawing_) {
            drawn_[page] = std::move(image);
            std::erase(queue_, page);
        } else {
            RecycleLocked(std::move(image));
        }
        StartThreadLocked();
    }
    changed_.notify_all();
}

void CPagesDrawnAhead::DrawAhead(const std::shared_ptr<const CPageDrawJob>& job, const std::set<int>& pages)
{
    {
        const std::lock_guard lock(mutex_);
        // Jobs are compared by pointer, so a new job with equal contents still drops every page
        // drawn for the old one.
        if (job != job_) {
            ForgetLocked();
            job_ = job;
        }
        wanted_ = pages;
        for (auto entry = drawn_.begin(); entry != drawn_.end();) {
            if (pages.contains(entry->first)) {
                ++entry;
                continue;
            }
            RecycleLocked(std::move(entry->second));
            entry = drawn_.erase(entry);
        }
        std::erase_if(queue_, [&](int page) { return !pages.contains(page); });
        for (const int page : pages) {
            const bool asked = std::find(queue_.begin(), queue_.end(), page) != queue_.end();
            if (!asked && !drawn_.contains(page) && page != drawing_)
                queue_.push_back(page);
        }
        StartThreadLocked();
    }
    changed_.notify_all();
}

void CPagesDrawnAhead::StartThreadLocked()
{
    // The thread starts with the first work and stays joinable until the destructor joins it, so
    // there is at most one. It waits for the mutex until the caller lets go.
    if (!thread_.joinable() && !stopping_ && (!queue_.empty() || !discarded_.empty()))
        thread_ = std::thread([this] { Run(); });
}

QImage CPagesDrawnAhead::Take(const std::shared_ptr<const CPageDrawJob>& job, int page)
{
    std::unique_lock lock(mutex_);
    if (job != job_)
        return {};
    // Returns at once unless this very page is on the thread; while it waits, the mutex is free
    // for Run to store the page.
    changed_.wait(lock, [&] { return drawing_ != page; });
    // Taken off the queue so that the thread does not draw a page the caller is about to draw
    // itself.
    std::erase(queue_, page);
    wanted_.erase(page);
    const auto found = drawn_.find(page);
    if (found == drawn_.end())
        return {};
    QImage image = std::move(found->second);
    drawn_.erase(found);
    return image;
}

void CPagesDrawnAhead::Forget()
{
    {
        const std::lock_guard lock(mutex_);
        ForgetLocked();
        StartThreadLocked();
    }
    changed_.notify_all();
}

void CPagesDrawnAhead::WaitUntilIdle()
{
    std::unique_lock lock(mutex_);
    // drawing_ is tested as well because a page leaves the queue before it is drawn.
    changed_.wait(lock, [&] { return queue_.empty() && drawing_ == 0 && discarded_.empty(); });
}

// Holds the mutex except while it frees images or draws, the two slow steps, so the other methods
// are not held up by them. After each it tests its conditions afresh.
void CPagesDrawnAhead::Run()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return stopping_ || !queue_.empty() || !discarded_.empty(); });
        if (stopping_)
            return;
        if (!discarded_.empty()) {
            std::vector<QImage> freed = std::move(discarded_);
            discarded_.clear();
            lock.unlock();
            freed.clear();
            lock.lock();
            changed_.notify_all();
            continue;
        }
        const int page = queue_.front();
        queue_.pop_front();
        drawing_ = page;
        // This copy keeps the job alive if DrawAhead replaces job_ during the draw.
        const std::shared_ptr<const CPageDrawJob> job = job_;
        const unsigned long generation = generation_;
        QImage image = ImageForLocked(*job);
        lock.unlock();
        DrawPage(image, *job, page);
        lock.lock();
        // Kept only if nobody forgot it, or took it back, while it was drawn.
        if (generation == generation_ && wanted_.contains(page))
            drawn_[page] = std::move(image);
        else
            RecycleLocked(std::move(image));
        // Cleared under the same lock that stored the image, so a waiting Take finds the page as
        // soon as its wait ends.
        drawing_ = 0;
        changed_.notify_all();
    }
}

} // namespace verbolandia
