// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameImage.h"
#include "PageMemory.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <utility>

namespace verbolandia {

namespace {

// Distances (target minus source, within the page) below this are treated
// as slow: 16 is the distance that stalls, and the few around it cost
// nothing to avoid.
constexpr std::size_t slowDistances = 64;

void FreePixels(void* memory) { FreePages(memory); }

struct ReservedMemory {
    std::mutex mutex;
    void* memory = nullptr;
    std::size_t bytes = 0;
    // Released: a reserve that comes later (its thread was slow) would be
    // kept for nothing.
    bool released = false;
};

ReservedMemory& Reserved()
{
    static ReservedMemory reserved;
    return reserved;
}

// The reserved block if it holds bytes and bytes are at least half of it,
// else null; either way the caller owns what it gets. The view's first
// images are of one pixel until it has a size, and the reserve is for the
// frame.
void* TakeReserved(std::size_t bytes)
{
    ReservedMemory& reserved = Reserved();
    const std::lock_guard lock(reserved.mutex);
    if (!reserved.memory || reserved.bytes < bytes || bytes < reserved.bytes / 2)
        return nullptr;
    reserved.bytes = 0;
    return std::exchange(reserved.memory, nullptr);
}

std::size_t WholePages(std::size_t bytes)
{
    return (bytes + framePageBytes - 1) / framePageBytes * framePageBytes;
}

} // namespace

const void* ReserveFrameMemory(std::size_t bytes)
{
    // An image at any offset within its first page fits.
    const std::size_t allocated = WholePages(bytes + framePageBytes);
    void* memory = AllocatePages(allocated, framePageBytes);
    if (!memory)
        return nullptr;
    // One write a page: the kernel maps and clears each page now, here.
    auto* bytesOf = static_cast<volatile unsigned char*>(memory);
    for (std::size_t at = 0; at < allocated; at += framePageBytes)
        bytesOf[at] = 0;
    ReservedMemory& reserved = Reserved();
    void* replaced = nullptr;
    {
        const std::lock_guard lock(reserved.mutex);
        if (reserved.released) {
            replaced = memory;
            memory = nullptr;
        } else {
            replaced = std::exchange(reserved.memory, memory);
            reserved.bytes = allocated;
        }
    }
    FreePages(replaced);
    return memory;
}

void ReleaseReservedFrameMemory()
{
    ReservedMemory& reserved = Reserved();
    void* memory = nullptr;
    {
        const std::lock_guard lock(reserved.mutex);
        memory = std::exchange(reserved.memory, nullptr);
        reserved.bytes = 0;
        reserved.released = true;
    }
    FreePages(memory);
}

std::size_t PageOffsetOf(const void* p) { return reinterpret_cast<std::uintptr_t>(p) % framePageBytes; }

bool FrameCopyWouldStall(std::size_t sourceOffset, std::size_t targetOffset)
{
    const std::size_t distance = (targetOffset + framePageBytes - sourceOffset % framePageBytes) % framePageBytes;
    return distance != 0 && distance < slowDistances;
}

std::size_t FrameSourceOffsetFor(std::size_t targetOffset)
{
    // Rows are whole pixels: keep the offset a multiple of 16 bytes, as any allocation is.
    return ((targetOffset + framePageBytes / 2) % framePageBytes) & ~std::size_t{15};
}

QImage NewFrameImage(QSize pixels, qreal ratio, std::size_t pageOffset)
{
    pixels = pixels.expandedTo(QSize(1, 1));
    pageOffset %= framePageBytes;
    const auto bytesPerLine = static_cast<qsizetype>(pixels.width()) * 4;
    const std::size_t bytes = static_cast<std::size_t>(bytesPerLine) * static_cast<std::size_t>(pixels.height());
    // aligned_alloc wants a size that is a multiple of the alignment.
    const std::size_t allocated = WholePages(bytes + pageOffset);
    void* memory = TakeReserved(allocated);
    if (!memory)
        memory = AllocatePages(allocated, framePageBytes);
    if (!memory)
        throw std::bad_alloc();
    QImage image(static_cast<uchar*>(memory) + pageOffset, pixels.width(), pixels.height(), bytesPerLine,
                 QImage::Format_RGB32, FreePixels, memory);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    return image;
}

QImage MovedFrameImage(const QImage& image, std::size_t pageOffset)
{
    QImage moved = NewFrameImage(image.size(), image.devicePixelRatio(), pageOffset);
    const QImage source = image.convertToFormat(QImage::Format_RGB32);
    const auto rowBytes = static_cast<std::size_t>(moved.bytesPerLine());
    for (int y = 0; y < moved.height(); ++y)
        std::memcpy(moved.scanLine(y), source.constScanLine(y), rowBytes);
    return moved;
}

} // namespace verbolandia
