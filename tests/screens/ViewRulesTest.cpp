// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/KeyRouting.h"
#include "screens/SizeRules.h"
#include "screens/StartUpPhase.h"

#include "game/GameSession.h"

#include "GeometryPrinting.h"

#include <gtest/gtest.h>

#include <Qt>

#include <ostream>
#include <string>

using namespace verbolandia;

namespace {

// Key codes as the keyboard sends them, written out rather than taken from
// the game's names for them.
constexpr unsigned F1 = 0x70, PageDown = 0x22, PageUp = 0x21, End = 0x23, Home = 0x24;

// One row of the routing table: a virtual key code, the screen it arrives on, whether the game is
// over, and the action that must result.
struct KeyCase {
    unsigned key;
    ScreenMode mode;
    bool gameOver;
    KeyAction expected;
};

void PrintTo(const KeyCase& c, std::ostream* os)
{
    static const char* const modes[] = {"Menu", "Instructions", "Play"};
    *os << "key 0x" << std::hex << c.key << std::dec << " on " << modes[static_cast<int>(c.mode)]
        << (c.gameOver ? ", game over" : "");
}

class KeyRoute : public ::testing::TestWithParam<KeyCase> {};

// The result depends on all three inputs together. Home on the menu gives NewGame when the game is
// over and None when it is not, while on the instructions it gives None even after the game is
// over. PageDown on the instructions turns the page in either case.
TEST_P(KeyRoute, ActsOnlyOnTheScreenTheKeyBelongsTo)
{
    const KeyCase& c = GetParam();
    EXPECT_EQ(RouteKey(c.key, c.mode, c.gameOver), c.expected);
}

using A = KeyAction;
// clang-format off
INSTANTIATE_TEST_SUITE_P(EveryKeyOnEveryScreen, KeyRoute, ::testing::Values(
    KeyCase{F1,       ScreenMode::Menu,         false, A::ShowInstructions},
    KeyCase{F1,       ScreenMode::Menu,         true,  A::ShowInstructions},
    KeyCase{F1,       ScreenMode::Instructions, false, A::None},
    KeyCase{F1,       ScreenMode::Play,         false, A::None},
    KeyCase{PageDown, ScreenMode::Instructions, false, A::NextPage},
    KeyCase{PageDown, ScreenMode::Instructions, true,  A::NextPage},
    KeyCase{PageDown, ScreenMode::Menu,         false, A::None},
    KeyCase{PageDown, ScreenMode::Play,         false, A::None},
    KeyCase{PageUp,   ScreenMode::Instructions, false, A::PreviousPage},
    KeyCase{PageUp,   ScreenMode::Menu,         false, A::None},
    KeyCase{PageUp,   ScreenMode::Play,         false, A::None},
    KeyCase{End,      ScreenMode::Instructions, false, A::BackToMenu},
    KeyCase{End,      ScreenMode::Instructions, true,  A::BackToMenu},
    KeyCase{End,      ScreenMode::Menu,         false, A::None},
    KeyCase{End,      ScreenMode::Play,         false, A::None},
    KeyCase{Home,     ScreenMode::Menu,         true,  A::NewGame},
    KeyCase{Home,     ScreenMode::Menu,         false, A::None},
    KeyCase{Home,     ScreenMode::Instructions, true,  A::None},
    KeyCase{Home,     ScreenMode::Play,         true,  A::None},
    // Keys the game does not use, next to the ones it does.
    KeyCase{0x71,     ScreenMode::Menu,         false, A::None}, // F2
    KeyCase{0x20,     ScreenMode::Instructions, false, A::None}, // Space
    KeyCase{0x25,     ScreenMode::Instructions, false, A::None}, // Left
    KeyCase{0x0D,     ScreenMode::Menu,         true,  A::None}, // Return
    KeyCase{0,        ScreenMode::Menu,         true,  A::None}));
// clang-format on

TEST(KeyRoute, NamesTheFiveQtKeysByTheirVirtualKeyCodes)
{
    // Keys outside the five must come back as 0, and the routing table above expects code 0 to
    // give None, so the two functions chained together ignore such a key.
    const struct {
        int qtKey;
        unsigned code;
    } cases[] = {
        {Qt::Key_F1, 0x70},   {Qt::Key_PageDown, 0x22}, {Qt::Key_PageUp, 0x21}, {Qt::Key_End, 0x23},
        {Qt::Key_Home, 0x24}, {Qt::Key_F2, 0},          {Qt::Key_Left, 0},      {Qt::Key_Return, 0},
        {Qt::Key_A, 0},       {Qt::Key_Space, 0},
    };
    // EXPECT lets the loop run on after a mismatch, so one run reports each wrong key, named by
    // its Qt code in hexadecimal.
    for (const auto& c : cases)
        EXPECT_EQ(VirtualKeyOf(c.qtKey), c.code) << "Qt key 0x" << std::hex << c.qtKey;
}

struct SizeCase {
    Rect client;
    bool laidOut;
    Rect laidOutRect;
    SizeVerdict expected;
    double ratio = 1.0;
};

void PrintTo(const SizeCase& c, std::ostream* os)
{
    *os << c.client.right << " x " << c.client.bottom << " at a pixel ratio of " << c.ratio;
    if (c.laidOut)
        *os << " after a layout for " << c.laidOutRect.right << " x " << c.laidOutRect.bottom;
}

class ClientSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ClientSize, IsJudgedAtEveryPaint)
{
    const SizeCase& c = GetParam();
    EXPECT_EQ(JudgeClientSize(c.client, c.laidOut, c.laidOutRect, c.ratio), c.expected);
}

using V = SizeVerdict;
constexpr Rect none{};
// clang-format off
INSTANTIATE_TEST_SUITE_P(BeforeAndAfterTheLayout, ClientSize, ::testing::Values(
    SizeCase{{0, 0, 780, 540},   false, none,               V::Draw},
    SizeCase{{0, 0, 779, 540},   false, none,               V::EndWithMessage},
    SizeCase{{0, 0, 780, 539},   false, none,               V::EndWithMessage},
    SizeCase{{0, 0, 0, 0},       false, none,               V::EndWithMessage},
    SizeCase{{0, 0, 3840, 2160}, false, none,               V::Draw},
    SizeCase{{0, 0, 1000, 700},  true,  {0, 0, 1000, 700},  V::Draw},
    SizeCase{{0, 0, 1000, 699},  true,  {0, 0, 1000, 700},  V::EndQuietly},
    SizeCase{{0, 0, 1001, 700},  true,  {0, 0, 1000, 700},  V::EndQuietly},
    // Smaller than the minimum after the layout: the size changed, so no message.
    SizeCase{{0, 0, 640, 480},   true,  {0, 0, 1000, 700},  V::EndQuietly},
    SizeCase{{0, 0, 780, 540},   true,  {0, 0, 780, 540},   V::Draw},
    // Scaled desktops: the minimum counts the screen's pixels, the client's
    // size times the ratio. 1920 x 1080 at 2 leaves a client of about
    // 960 x 508; 1366 x 768 at 1.5 about 910 x 480.
    SizeCase{{0, 0, 960, 508},   false, none,               V::Draw,           2.0},
    SizeCase{{0, 0, 910, 480},   false, none,               V::Draw,           1.5},
    SizeCase{{0, 0, 1536, 822},  false, none,               V::Draw,           1.25},
    SizeCase{{0, 0, 390, 270},   false, none,               V::Draw,           2.0},  // 780 x 540
    SizeCase{{0, 0, 389, 270},   false, none,               V::EndWithMessage, 2.0},  // 778 wide
    SizeCase{{0, 0, 390, 269},   false, none,               V::EndWithMessage, 2.0},  // 538 high
    SizeCase{{0, 0, 520, 360},   false, none,               V::Draw,           1.5},  // 780 x 540
    SizeCase{{0, 0, 519, 360},   false, none,               V::EndWithMessage, 1.5},  // 778.5 wide
    SizeCase{{0, 0, 624, 432},   false, none,               V::Draw,           1.25}, // 780 x 540
    SizeCase{{0, 0, 623, 432},   false, none,               V::EndWithMessage, 1.25}, // 778.75 wide
    SizeCase{{0, 0, 320, 240},   false, none,               V::EndWithMessage, 2.0},  // a 640 x 480 screen
    // A ratio below 1 gives fewer screen pixels than client pixels.
    SizeCase{{0, 0, 800, 600},   false, none,               V::EndWithMessage, 0.5},
    // The fixed size counts the client's own pixels, as laid out.
    SizeCase{{0, 0, 960, 508},   true,  {0, 0, 960, 508},   V::Draw,           2.0},
    SizeCase{{0, 0, 961, 508},   true,  {0, 0, 960, 508},   V::EndQuietly,     2.0},
    SizeCase{{0, 0, 390, 270},   true,  {0, 0, 960, 508},   V::EndQuietly,     2.0}));
// clang-format on

TEST(PrintGate, RefusesOnThePlayScreenAndForAClientOf640OrLess)
{
    const struct {
        ScreenMode mode;
        int clientWidth;
        bool allowed;
    } cases[] = {
        {ScreenMode::Menu, 1000, true},  {ScreenMode::Instructions, 1000, true},
        {ScreenMode::Play, 1000, false}, {ScreenMode::Menu, 641, true},
        {ScreenMode::Menu, 640, false},  {ScreenMode::Instructions, 640, false},
        {ScreenMode::Menu, 0, false},    {ScreenMode::Play, 641, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintingAllowed(c.mode, c.clientWidth), c.allowed)
            << "mode " << static_cast<int>(c.mode) << ", client width " << c.clientWidth;
}

} // namespace

namespace {

// The start-up's steps as the window drives them: held until the size is
// confirmed, then a picture, then the game; a refused size ends it for good.
struct PhaseCase {
    // A sentence describing the step; it is what a failure message shows in place of the raw enum
    // values.
    const char* name;
    StartUpPhase from;
    StartUpEvent event;
    StartUpPhase to;
};

void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }

class StartUp : public ::testing::TestWithParam<PhaseCase> {};

// The full path runs from Running by Hold to Held, by Prepare to Prepared, by SizeConfirmed to
// Picture and by Release back to Running. Prepare may be skipped, since a confirmed size takes
// Held straight to Picture, and Release leads to Running from Held and Prepared as well. An event
// that does not fit leaves the phase as it was, as with Prepare while Running. Once in Ending,
// neither Hold nor Release leads out again.
TEST_P(StartUp, MovesOnlyForward)
{
    const PhaseCase& c = GetParam();
    EXPECT_EQ(NextStartUpPhase(c.from, c.event), c.to);
}

using P = StartUpPhase;
using E = StartUpEvent;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, StartUp, ::testing::Values(
    PhaseCase{"a fresh view is held",                    P::Running, E::Hold,          P::Held},
    PhaseCase{"a held view stays held",                  P::Held,    E::Hold,          P::Held},
    PhaseCase{"the release of a held view runs",         P::Held,    E::Release,       P::Running},
    PhaseCase{"a refused size ends a running view",      P::Running, E::SizeRefused,   P::Ending},
    PhaseCase{"a refused size ends a held view",         P::Held,    E::SizeRefused,   P::Ending},
    PhaseCase{"an ending view is never held",            P::Ending,  E::Hold,          P::Ending},
    PhaseCase{"an ending view is never released",        P::Ending,  E::Release,       P::Ending}));
// clang-format on

// The window's start-up, step by step: which event moves which step, and
// the events that leave a step as it is, so that nothing is drawn twice or
// after the game has begun.
struct StepCase {
    const char* name;
    StartUpStep from;
    StartUpEvent event;
    StartUpStep to;
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class StartUpSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(StartUpSteps, MoveAsTheTableSays)
{
    const StepCase& c = GetParam();
    EXPECT_EQ(NextStartUpStep(c.from, c.event), c.to);
    // The view's phase moves with the step, as its own table says.
    EXPECT_EQ(PhaseOf(NextStartUpStep(c.from, c.event)), NextStartUpPhase(PhaseOf(c.from), c.event));
}

using S = StartUpStep;
// clang-format off
INSTANTIATE_TEST_SUITE_P(Steps, StartUpSteps, ::testing::Values(
    StepCase{"a made window is shown",                           S::Made,     E::Show,        S::Shown},
    StepCase{"a window is shown once",                           S::Shown,    E::Show,        S::Shown},
    StepCase{"a shown window unexposed does the cold work",      S::Shown,    E::Unseen,      S::Prepared},
    StepCase{"a size foretold prepares the Menu",                S::Shown,    E::Foretold,    S::Prepared},
    StepCase{"a size foretold again prepares it anew",           S::Prepared, E::Foretold,    S::Prepared},
    StepCase{"a size foretold before the show prepares it",      S::Made,     E::Foretold,    S::Prepared},
    StepCase{"a prepared window shown stays prepared",           S::Prepared, E::Show,        S::Prepared},
    StepCase{"the cold work waits for the show",                 S::Made,     E::Unseen,      S::Made},
    StepCase{"a prepared Menu is not done again unseen",         S::Prepared, E::Unseen,      S::Prepared},
    StepCase{"a window the toolkit alone showed is released",    S::Made,     E::Release,     S::Running},
    StepCase{"a shown window is released",                       S::Shown,    E::Release,     S::Running},
    StepCase{"a prepared window is released",                    S::Prepared, E::Release,     S::Running},
    StepCase{"nothing is prepared once the game runs",           S::Running,  E::Foretold,    S::Running},
    StepCase{"no cold work once the game runs",                  S::Running,  E::Unseen,      S::Running},
    StepCase{"the game is released once",                        S::Running,  E::Release,     S::Running},
    StepCase{"a refused size ends a held window",                S::Shown,    E::SizeRefused, S::Ending},
    StepCase{"a refused size ends the game",                     S::Running,  E::SizeRefused, S::Ending},
    StepCase{"an ending window is never released",               S::Ending,   E::Release,     S::Ending},
    StepCase{"an ending window prepares nothing",                S::Ending,   E::Foretold,    S::Ending}));
// clang-format on

// Every move of the table keeps the view's phase where the view's own
// table puts it: the window's steps never hold, release or end the view
// other than the view does.
TEST(StartUpSteps, EveryMoveAgreesWithTheViewsPhases)
{
    for (const CStartUpMove& move : startUpMoves)
        EXPECT_EQ(PhaseOf(move.to), NextStartUpPhase(PhaseOf(move.from), move.event))
            << static_cast<int>(move.from) << " by " << static_cast<int>(move.event);
}

} // namespace
