// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowManagerHints.h"

#include <gtest/gtest.h>

namespace {

struct CoverCase {
    long covered, available;
    double ratio;
    bool fills;
};

} // namespace

// A maximized window covers the screen's available area exactly, but for
// what whole logical pixels leave over at a ratio above 1.
TEST(WindowManagerHints, AWindowFillsTheAvailableLengthExactlyOrShortByLessThanALogicalPixel)
{
    const CoverCase cases[] = {
        {800, 800, 1, true},     {799, 800, 1, false},     {801, 800, 1, false},   {1600, 1600, 2, true},
        {1599, 1600, 2, true},   {1598, 1600, 2, false},   {1601, 1600, 2, false}, {1200, 1200, 1.5, true},
        {1199, 1200, 1.5, true}, {1198, 1200, 1.5, false}, {1198, 1200, 3, true},  {1197, 1200, 3, false},
        {0, 0, 2, true},         {700, 800, 2, false},
    };
    for (const CoverCase& c : cases)
        EXPECT_EQ(CoversAvailableLength(c.covered, c.available, c.ratio), c.fills)
            << c.covered << " of " << c.available << " at " << c.ratio;
}

// Which signal tells that the window has its final size, from what the
// window manager says it supports: the frame extents where it sets them
// (the stacking window managers), the tile given at the mapping where it
// has neither frame extents nor maximized states (i3), and otherwise no
// confirmation at all, so that only the long quiet interval settles it.
TEST(WindowManagerHints, ATilingWindowManagerConfirmsTheSizeAtTheMapping)
{
    struct Case {
        bool frameExtents, maximizedStates;
        bool framedByExtents, tileOnMapping;
    };
    const Case cases[] = {
        {true, true, true, false},   // openbox, xfwm4, KWin, Mutter
        {true, false, true, false},  // frame extents alone: the available area still confirms
        {false, false, false, true}, // i3
        {false, true, false, false}, // maximizes, but tells no frame: unconfirmed
    };
    for (const Case& c : cases) {
        const CSizeSignals got = SizeSignalsOf(c.frameExtents, c.maximizedStates);
        EXPECT_EQ(got.frameExtents, c.framedByExtents) << c.frameExtents << c.maximizedStates;
        EXPECT_EQ(got.tileOnMapping, c.tileOnMapping) << c.frameExtents << c.maximizedStates;
    }
}
