// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/FrameImage.h"

#include <gtest/gtest.h>

#include <QColor>

#include <cstddef>

using namespace verbolandia;

namespace {

struct StallCase {
    std::size_t source;
    std::size_t target;
    bool stalls;
};

// The slow copy measured: each row's destination 16 bytes above its source
// within the page, as two heap images of one size lie. Level rows, rows a
// distance below, and rows half a page apart copy at full speed.
TEST(FrameImage, ARowSixteenBytesAboveItsSourceWithinThePageIsTheSlowCopy)
{
    const StallCase cases[] = {
        {0, 16, true},  {2640, 2656, true}, {4080, 0, true},  {4088, 8, true},
        {0, 0, false},  {16, 0, false},     {0, 2048, false}, {1024, 3072, false},
        {0, 64, false}, {0, 4080, false},   {4096, 16, true}, {16, 4096 + 32, true},
    };
    for (const StallCase& c : cases)
        EXPECT_EQ(FrameCopyWouldStall(c.source, c.target), c.stalls) << c.source << " onto " << c.target;
}

TEST(FrameImage, TheChosenOffsetNeverStallsWhereverTheTargetStarts)
{
    for (std::size_t target = 0; target < framePageBytes; target += 4) {
        const std::size_t source = FrameSourceOffsetFor(target);
        EXPECT_LT(source, framePageBytes);
        EXPECT_EQ(source % 16, 0u) << target;
        EXPECT_FALSE(FrameCopyWouldStall(source, target)) << target;
    }
}

TEST(FrameImage, ANewImageIsBlackAtItsSizeAndRatioWithItsRowsWhereAsked)
{
    for (const std::size_t offset : {std::size_t{0}, std::size_t{16}, std::size_t{2048}, std::size_t{4080}}) {
        const QImage image = NewFrameImage(QSize(301, 7), 2.0, offset);
        ASSERT_EQ(image.size(), QSize(301, 7));
        EXPECT_EQ(image.format(), QImage::Format_RGB32);
        EXPECT_EQ(image.devicePixelRatio(), 2.0);
        EXPECT_EQ(image.bytesPerLine(), 301 * 4);
        EXPECT_EQ(PageOffsetOf(image.constBits()), offset);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ASSERT_EQ(image.pixel(x, y), qRgb(0, 0, 0)) << x << "," << y;
    }
    EXPECT_EQ(NewFrameImage(QSize(0, 0), 1.0, 0).size(), QSize(1, 1));
}

TEST(FrameImage, AMovedImageKeepsEveryPixelAndItsRatio)
{
    QImage image = NewFrameImage(QSize(97, 41), 1.5, 16);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x * 2, y * 5, (x * y) % 256));
    const QImage moved = MovedFrameImage(image, FrameSourceOffsetFor(16 + 16));
    EXPECT_EQ(PageOffsetOf(moved.constBits()), FrameSourceOffsetFor(32));
    EXPECT_EQ(moved.devicePixelRatio(), 1.5);
    EXPECT_EQ(moved, image);
    // A painter drawing on the moved image must not write into the old one.
    QImage writable = moved;
    writable.setPixel(0, 0, qRgb(1, 2, 3));
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
}

// The memory reserved ahead is where the next frame that fits is made, at
// its page offset and black; an image too large for it, or one of a few
// pixels, leaves it for a later one, and once taken it serves no other image.
TEST(FrameImage, TheNextFrameThatFitsIsMadeInTheReservedMemory)
{
    const QSize frame(640, 400);
    const auto* block = static_cast<const uchar*>(
        ReserveFrameMemory(std::size_t(frame.width()) * 4 * std::size_t(frame.height())));
    ASSERT_NE(block, nullptr);

    for (const QSize pixels : {QSize(640, 402), QSize(1, 1), QSize(640, 190)}) {
        const QImage other = NewFrameImage(pixels, 1.0, 0);
        EXPECT_TRUE(other.constBits() < block || other.constBits() >= block + 640 * 4 * 401)
            << pixels.width() << " x " << pixels.height();
    }

    const QImage image = NewFrameImage(frame, 2.0, 2048);
    EXPECT_EQ(image.constBits(), block + 2048);
    EXPECT_EQ(image.size(), frame);
    EXPECT_EQ(image.devicePixelRatio(), 2.0);
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(639, 399), qRgb(0, 0, 0));

    const QImage next = NewFrameImage(QSize(16, 16), 1.0, 0);
    EXPECT_TRUE(next.constBits() < block || next.constBits() >= block + image.sizeInBytes() + 2048);
}

// Released once the first frame is drawn: a reserve that comes later, from a
// thread that was slow, is not kept.
TEST(FrameImage, NoReserveIsKeptOnceReleased)
{
    ASSERT_NE(ReserveFrameMemory(4096 * 16), nullptr);
    ReleaseReservedFrameMemory();
    EXPECT_EQ(ReserveFrameMemory(4096 * 16), nullptr);
}

} // namespace
