// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FrameImage.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// Distances (target minus source, within the page) below this are treated
// as slow: 16 is the distance that stalls, and the few around it cost
// nothing to avoid.
constexpr std::size_t slowDistances = 64;

void FreePixels(void* memory) { std::free(memory); }

} // namespace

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
    const std::size_t allocated = (bytes + pageOffset + framePageBytes - 1) / framePageBytes * framePageBytes;
    void* memory = std::aligned_alloc(framePageBytes, allocated);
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
