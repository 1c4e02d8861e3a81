// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowManagerHints.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace verbolandia;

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
        // The same as the toolkit reads the size it is given, where it differs.
        std::optional<QRect> asRead = std::nullopt;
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
        {"ratio 2, odd", {0, 0, 1280, 800}, {0, 0, 41, 0}, 2, QRect(0, 21, 1280, 779), QRect(0, 21, 1280, 780)},
        {"1920 x 1080 at ratio 2, a 21-pixel caption",
         {0, 0, 960, 540},
         {0, 0, 21, 0},
         2,
         QRect(0, 11, 960, 529),
         QRect(0, 11, 960, 530)},
        {"ratio 1.5", {0, 0, 1280, 800}, {0, 0, 37, 0}, 1.5, QRect(0, 25, 1280, 775)},
        {"a frame as big as the area", {0, 0, 800, 600}, {0, 0, 300, 300}, 1, std::nullopt},
        {"no ratio", {0, 0, 800, 600}, {0, 0, 20, 0}, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClientWithin(c.available, c.frame, c.ratio), c.client) << c.what;
        EXPECT_EQ(ClientWithin(c.available, c.frame, c.ratio, ELogicalLength::AsTheToolkitReadsIt),
                  c.asRead ? c.asRead : c.client)
            << c.what << ", as the toolkit reads it";
    }
}

// The toolkit has the X server's size of the window once its own, read to
// the nearest logical pixel, is that size: at a ratio of 2 an odd number of
// device pixels is half a pixel more than the toolkit's times two.
TEST(WindowManagerHints, TheToolkitHasTheSizeTheXServerGaveReadToTheNearestLogicalPixel)
{
    struct Case {
        const char* what;
        QSize logical, device;
        double ratio;
        bool has;
    };
    const Case cases[] = {
        {"ratio 1, the same", {1280, 779}, {1280, 779}, 1, true},
        {"ratio 1, a pixel short", {1280, 779}, {1280, 778}, 1, false},
        {"ratio 2, even", {1920, 1069}, {3840, 2138}, 2, true},
        {"ratio 2, odd, read up", {1920, 1070}, {3840, 2139}, 2, true},
        {"ratio 2, odd, not read down", {1920, 1069}, {3840, 2139}, 2, false},
        {"ratio 2, the size before the frame", {1920, 1080}, {3840, 2139}, 2, false},
        {"ratio 1.5", {1280, 775}, {1920, 1163}, 1.5, true},
        {"no ratio", {1280, 779}, {1280, 779}, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolkitHasTheSize(c.logical, c.device, c.ratio), c.has) << c.what;
}

// A window asked to fit the area is moved as well where its frame, at the
// size asked for, would not lie within the area from where it stands: a
// floating window placed at an offset (herbstluftwm's frame at 5,5 around a
// client as large as the area allows), one placed before the area's origin.
// Where the frame fits from where it stands (Window Maker's at the origin,
// too tall before), only the size is asked for.
TEST(WindowManagerHints, AWindowIsMovedOnlyWhereItsFrameWouldNotFitWhereItStands)
{
    struct Case {
        const char* what;
        std::optional<QRect> outer;
        QSize framed;
        QRect area;
        bool move;
    };
    const QRect screen(0, 0, 1280, 800);
    const Case cases[] = {
        {"placed at an offset, past the right and bottom", QRect(5, 5, 1280, 800), {1280, 800}, screen, true},
        {"at the origin, too tall", QRect(0, 0, 1282, 826), {1280, 800}, screen, false},
        {"within, smaller than the area", QRect(100, 50, 900, 600), {900, 600}, screen, false},
        {"before the origin", QRect(-1, -1, 1282, 802), {1280, 800}, screen, true},
        {"above a work area below a panel", QRect(0, 0, 1280, 800), {1280, 770}, {0, 30, 1280, 770}, true},
        {"at a work area's origin", QRect(0, 30, 1280, 800), {1280, 770}, {0, 30, 1280, 770}, false},
        {"one pixel past the right", QRect(1, 0, 1280, 800), {1280, 800}, screen, true},
        {"no frame found", std::nullopt, {1280, 800}, screen, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveToFit(c.outer, c.framed, c.area), c.move) << c.what;
}

// A window asked for at one place and put at another is asked for again at
// the place that takes the offset back: lwm, asked for its window at 7,20
// (under static gravity, the window's own place inside a frame of 7 and
// 20), put its frame there and the window at 14,40.
TEST(WindowManagerHints, ThePlaceAskedAgainTakesBackTheOffsetTheWindowWasPutAt)
{
    const struct {
        QPoint asked, got, corrected;
    } cases[] = {
        {{7, 20}, {14, 40}, {0, 0}},
        {{7, 20}, {7, 20}, {7, 20}},
        {{0, 0}, {5, 22}, {-5, -22}},
        {{100, 50}, {90, 45}, {110, 55}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceCorrectedFor(c.asked, c.got), c.corrected) << c.asked.x() << "," << c.asked.y();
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

// What the X server shows of the window, step by step, on the window
// managers that place it each their own way, and what the program makes of
// it: framed, placed (the settle rule's short wait), or to be asked to fit
// the work area less its frame. Written from what each does to a window
// mapped at 1280 x 800 in the maximized state on a 1280 x 800 screen.
TEST(WindowManagerHints, TheWindowIsPlacedOnceFramedOnTheScreenWhateverTheMaximizedState)
{
    struct Case {
        const char* what;
        CPlacement seen;
        bool framed, placed, askForTheWorkArea;
    };
    const Case cases[] = {
        // Not yet taken in: nothing is settled, nothing asked.
        {"mapped, no WM_STATE yet",
         {.extentsListed = true,
          .extentsSet = true,
          .frameOnScreen = true,
          .toolkitKnowsTheSize = true,
          .maximized = true},
         false,
         false,
         false},
        // A tiling window manager that lists no maximized state
        // (herbstluftwm): it takes the state off and gives its tile, with
        // frame extents of nothing.
        {"no maximized states listed, tiled",
         {.managed = true,
          .extentsListed = true,
          .extentsSet = true,
          .frameOnScreen = true,
          .toolkitKnowsTheSize = true},
         true,
         true,
         false},
        // The same before the toolkit has read the tile's size.
        {"tiled, size not yet read",
         {.managed = true, .extentsListed = true, .extentsSet = true, .frameOnScreen = true},
         true,
         false,
         false},
        // A window manager that takes the maximized state off after the
        // mapping and leaves the window at the size it asked for, its title
        // bar above it and its bottom below the screen (Window Maker).
        {"maximized state taken off, frame past the edge",
         {.managed = true, .extentsListed = true, .extentsSet = true, .toolkitKnowsTheSize = true},
         true,
         false,
         true},
        // ... and once it has given the size asked for then.
        {"maximized state taken off, then fitted",
         {.managed = true,
          .extentsListed = true,
          .extentsSet = true,
          .frameOnScreen = true,
          .toolkitKnowsTheSize = true},
         true,
         true,
         false},
        // Maximized, but not yet at the maximized size: the window manager
        // has framed the window at the size it asked for and gives the
        // maximized one a moment later (KWin). Nothing is asked of it.
        {"maximized, frame past the edge for a moment",
         {.managed = true,
          .extentsListed = true,
          .extentsSet = true,
          .toolkitKnowsTheSize = true,
          .maximized = true},
         true,
         false,
         false},
        // Maximized with the borders beyond the screen's edges, the window
        // itself within the available area at the size given (icewm).
        {"maximized, borders beyond the edges",
         {.managed = true,
          .extentsListed = true,
          .extentsSet = true,
          .toolkitKnowsTheSize = true,
          .maximized = true,
          .resizedWithinArea = true},
         true,
         true,
         false},
        // A request for the frame extents that is never answered (fluxbox):
        // once the window manager sets them at the mapping, the window is
        // placed as anywhere else; before, nothing is framed.
        {"frame asked for, never told, not yet mapped", {.extentsListed = true}, false, false, false},
        {"frame asked for, never told, mapped and framed",
         {.managed = true,
          .extentsListed = true,
          .extentsSet = true,
          .frameOnScreen = true,
          .toolkitKnowsTheSize = true,
          .maximized = true},
         true,
         true,
         false},
        {"framed at the mapping, extents not yet set",
         {.managed = true, .extentsListed = true, .frameOnScreen = true, .toolkitKnowsTheSize = true},
         false,
         false,
         false},
        // A window manager that lists no frame extents (i3, xmonad) has
        // framed the window once it has taken it in.
        {"no frame extents listed",
         {.managed = true, .frameOnScreen = true, .toolkitKnowsTheSize = true, .maximized = true},
         true,
         true,
         false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FramedBy(c.seen), c.framed) << c.what;
        EXPECT_EQ(PlacedBy(c.seen), c.placed) << c.what;
        EXPECT_EQ(AskForTheWorkArea(c.seen), c.askForTheWorkArea) << c.what;
    }
}

// Which path the window takes, from the atoms the window manager lists in
// _NET_SUPPORTED: maximized where it can be maximized on request, which the
// maximized states and the maximize actions say together; a fixed size
// where the actions are missing, as on the tiling window managers that list
// the states only to mark their tiles (i3 from 4.23 on, awesome, ctwm), and
// where either state or either action is missing. Each list holds atoms
// beside those of the rule, as a window manager's does.
TEST(WindowManagerHints, AWindowIsMaximizedOnlyWhereTheStatesAndTheActionsAreListed)
{
    // Named, so that a failure says which path it took.
    const std::string maximized = "maximized", fixedSize = "a fixed size";
    struct Case {
        const char* what;
        std::set<std::string> supported;
        std::string path;
    };
    const std::string states[] = {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"};
    const std::string actions[] = {"_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_MAXIMIZE_HORZ"};
    const Case cases[] = {
        {"stacking (Openbox, xfwm4, KWin, Mutter): states and actions",
         {"_NET_WM_STATE", "_NET_FRAME_EXTENTS", "_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE", states[0],
          states[1], actions[0], actions[1]},
         maximized},
        {"i3 up to 4.22: neither", {"_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN", "_NET_ACTIVE_WINDOW"}, fixedSize},
        {"i3 from 4.23 on, awesome, ctwm: the states, no action",
         {"_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_FULLSCREEN",
          states[0], states[1]},
         fixedSize},
        {"herbstluftwm: no maximized state", {"_NET_WM_STATE", "_NET_WM_STATE_FULLSCREEN"}, fixedSize},
        {"the actions, no state", {"_NET_WM_STATE", actions[0], actions[1]}, fixedSize},
        {"the vertical state alone", {states[0], actions[0], actions[1]}, fixedSize},
        {"the horizontal state alone", {states[1], actions[0], actions[1]}, fixedSize},
        {"the vertical action alone", {states[0], states[1], actions[0]}, fixedSize},
        {"the horizontal action alone", {states[0], states[1], actions[1]}, fixedSize},
        {"nothing listed", {}, fixedSize},
    };
    for (const Case& c : cases) {
        const auto lists = [&](const char* atom) { return c.supported.count(atom) > 0; };
        EXPECT_EQ(MaximizesOnRequest(lists) ? maximized : fixedSize, c.path) << c.what;
    }
}
