// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the view's back buffer lies in memory against the window's own
// buffer it is copied into.

#include "ViewHarness.h"

#include "platform/FrameImage.h"

#include <gtest/gtest.h>

#include <QBackingStore>

#include <malloc.h>

using namespace verbolandia;

namespace {

// Every paint copies the whole back buffer into the window's own buffer;
// placed where that copy stalls, each frame costs several times its draw.
// The view sits in its window as it does in the frame, below a menu bar.
TEST(ViewPaint, TheBackBufferLiesWhereTheCopyToTheWindowRunsAtFullSpeed)
{
    // Images from the heap, as in a program that has freed its first large
    // image (the allocator then raises its threshold for mapping memory):
    // two of one size made one after the other lie 16 bytes apart.
    mallopt(M_MMAP_THRESHOLD, 512 * 1024 * 1024);
    struct Case {
        int width, height, top;
    };
    for (const Case c : {Case{1000, 700, 0}, Case{1920, 1080, 0}, Case{1920, 1080, 23}, Case{1283, 811, 31}}) {
        CRecordingHost host;
        CRecordingSoundPlayer sounds;
        QWidget window;
        window.resize(c.width, c.height + c.top);
        auto* view = new CVerbolandiaView(sounds, &window);
        host.Attach(*view);
        view->setGeometry(0, c.top, c.width, c.height);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        view->repaint();
        view->repaint();
        ASSERT_TRUE(view->Readout().LayoutDone()) << c.width << " x " << c.height;

        QBackingStore* store = window.backingStore();
        ASSERT_NE(store, nullptr);
        ASSERT_EQ(store->paintDevice()->devType(), QInternal::Image);
        const auto& target = *static_cast<const QImage*>(store->paintDevice());
        const qreal ratio = view->devicePixelRatioF();
        const auto row = static_cast<int>(c.top * ratio);
        ASSERT_LT(row, target.height());
        EXPECT_FALSE(FrameCopyWouldStall(PageOffsetOf(view->Readout().BackBuffer().constBits()),
                                         PageOffsetOf(target.constScanLine(row))))
            << c.width << " x " << c.height << " at " << c.top;
    }
}

} // namespace
