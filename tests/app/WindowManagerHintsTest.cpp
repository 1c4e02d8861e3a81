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

// The window's geometry inside a frame that, with it, fills the available
// area: the window managers' own figures at 1280 x 800 (openbox's maximized
// frame is its caption alone, its plain one a border and a handle too), a
// work area below a panel, and at ratios above 1 the whole logical pixels
// that fit.
TEST(WindowManagerHints, TheMaximizedWindowIsTheAvailableAreaLessItsFrame)
{
    struct Case {
        const char* what;
        QRect available;
        CFrameExtents frame;
        double ratio;
        std::optional<QRect> client;
    };
    const Case cases[] = {
        {"openbox, maximized", {0, 0, 1280, 800}, {0, 0, 21, 0}, 1, QRect(0, 21, 1280, 779)},
        {"openbox, plain", {0, 0, 1280, 800}, {1, 1, 22, 5}, 1, QRect(1, 22, 1278, 773)},
        {"xfwm4, plain", {0, 0, 1280, 800}, {5, 5, 29, 5}, 1, QRect(5, 29, 1270, 766)},
        {"Mutter", {0, 0, 1280, 800}, {0, 0, 37, 0}, 1, QRect(0, 37, 1280, 763)},
        {"no frame", {0, 0, 1280, 800}, {0, 0, 0, 0}, 1, QRect(0, 0, 1280, 800)},
        {"below a panel", {0, 30, 1280, 770}, {0, 0, 24, 0}, 1, QRect(0, 54, 1280, 746)},
        {"beside a dock", {48, 0, 1232, 800}, {2, 2, 20, 2}, 1, QRect(50, 20, 1228, 778)},
        {"ratio 2, even", {0, 0, 1280, 800}, {0, 0, 42, 0}, 2, QRect(0, 21, 1280, 779)},
        {"ratio 2, odd", {0, 0, 1280, 800}, {0, 0, 41, 0}, 2, QRect(0, 21, 1280, 779)},
        {"ratio 1.5", {0, 0, 1280, 800}, {0, 0, 37, 0}, 1.5, QRect(0, 25, 1280, 775)},
        {"a frame as big as the area", {0, 0, 800, 600}, {0, 0, 300, 300}, 1, std::nullopt},
        {"no ratio", {0, 0, 800, 600}, {0, 0, 20, 0}, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClientWithin(c.available, c.frame, c.ratio), c.client) << c.what;
}

// The frame a maximized window gets, from the frame the window manager told
// before the mapping, with the figures each gives at 1280 x 800: Openbox and
// Mutter tell the maximized frame itself, xfwm4 the plain one, whose borders
// it drops when it maximizes.
TEST(WindowManagerHints, TheMaximizedFrameIsTheOneToldOrTheCaptionWithoutTheBorders)
{
    struct Case {
        std::string windowManager;
        CFrameExtents told, maximized;
    };
    const Case cases[] = {
        {"Openbox", {0, 0, 21, 0}, {0, 0, 21, 0}},
        {"Mutter", {0, 0, 37, 0}, {0, 0, 37, 0}},
        {"GNOME Shell", {0, 0, 37, 0}, {0, 0, 37, 0}},
        {"Xfwm4", {5, 5, 29, 5}, {0, 0, 24, 0}},
        {"Xfwm4", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"Xfwm4", {3, 3, 2, 3}, {0, 0, 0, 0}},
        {"", {1, 1, 22, 5}, {1, 1, 22, 5}},
    };
    for (const Case& c : cases) {
        const CFrameExtents got = MaximizedFrameOf(c.windowManager, c.told);
        EXPECT_EQ(got, c.maximized) << c.windowManager << " told " << c.told.left << "," << c.told.right << ","
                                    << c.told.top << "," << c.told.bottom << "; got " << got.left << ","
                                    << got.right << "," << got.top << "," << got.bottom;
    }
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
