// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>

namespace verbolandia {

// Images that the window copies from at every paint.
//
// The toolkit copies an image to the window row by row with memcpy. On
// processors whose string moves stall on 4K aliasing, a row whose
// destination starts exactly 16 bytes above its source, counted within the
// 4096-byte page, copies many times slower (docs/performance.md has the
// figures and the command that measures them). Two images of one size
// allocated one after the other on the heap sit exactly so (16 bytes is the
// allocator's chunk header), and a window's own buffer is such an image on
// some platforms. So the back buffer chooses where in the page its rows
// start.
constexpr std::size_t framePageBytes = 4096;

// Where in its page the byte at p lies.
std::size_t PageOffsetOf(const void* p);

// Whether rows starting at sourceOffset copy slowly onto rows starting at
// targetOffset (both offsets within the page). With equal strides every row
// lies as the first does.
bool FrameCopyWouldStall(std::size_t sourceOffset, std::size_t targetOffset);

// The offset for a source copied onto rows at targetOffset: half a page away,
// as far from the slow distance as there is. The target of an unknown window
// is taken to start on a page, as shared memory does.
std::size_t FrameSourceOffsetFor(std::size_t targetOffset = 0);

// A black RGB32 image of pixels (each side at least 1) at ratio, rows of 4 *
// width bytes, its first row starting at pageOffset within its page. It
// takes the reserved memory (below) where that is ready and large enough.
QImage NewFrameImage(QSize pixels, qreal ratio, std::size_t pageOffset);

// Memory for the first frame image, made ready ahead, on the calling thread:
// a fresh allocation of a frame's size costs a page fault per 4 KiB when it
// is first drawn, which a thread can take while the window is being mapped.
// Room for an image of bytes at any page offset is allocated and every page
// of it touched; the next NewFrameImage that fits in it and needs at least
// half of it takes it (a frame of a screen's size, not the pixel a view
// starts with). A reserve made while one is held replaces it. Returns the
// reserved block (null when nothing could be allocated), so that a caller
// can tell an image made in it.
const void* ReserveFrameMemory(std::size_t bytes);

// Frees the reserved memory that no image took, once the first frame is
// drawn; a reserve asked for afterwards is freed at once (and null returned).
void ReleaseReservedFrameMemory();

// A copy of image, pixels and ratio alike, with its first row at pageOffset.
QImage MovedFrameImage(const QImage& image, std::size_t pageOffset);

} // namespace verbolandia
