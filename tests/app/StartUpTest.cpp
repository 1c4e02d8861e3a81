// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/StartUp.h"
#include "app/StartUpTrace.h"
#include "app/WindowSystem.h"

#include "screens/ScreenLayout.h"
#include "screens/VerbolandiaView.h"

#include "GeometryPrinting.h"
#include "RecordingSoundPlayer.h"

#include <QLayout>
#include <QMainWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

// A window system that tells what the test makes it tell: the size it will
// give the window, that the window is placed, a window to keep on screen;
// and counts what the start-up asks of it.
class CToldWindowSystem final : public IWindowSystem {
public:
    ECaptionDrawer CaptionDrawer() const override { return ECaptionDrawer::WindowSystem; }
    void Prepare(QMainWindow& window, const QRect&, std::function<void(EWindowSystemChange)> changed) override
    {
        window.winId();
        changed_ = std::move(changed);
        ++prepared;
    }
    // Lays the window out at its geometry, as showing would, and shows
    // nothing: the test shows the window when it wants it exposed.
    void Show(QMainWindow& window, IStartUpPicture& picture, IStartUpTrace&) override
    {
        window.layout()->activate();
        shownWith = &picture;
    }
    CWindowSystemSaid Said(QWidget&) const override { return {.framed = true, .placed = placed, .tiled = false}; }
    std::optional<QRect> MaximizedGeometry(QWidget&) const override { return maximized; }
    bool KeepOnScreen(QWidget&) override
    {
        ++keepOnScreenAsked;
        return keepOnScreen;
    }
    void FixSize(QMainWindow&) override { ++sizesFixed; }

    void Tell(EWindowSystemChange change) const { changed_(change); }

    std::optional<QRect> maximized;
    bool placed = false;
    bool keepOnScreen = false;
    int prepared = 0;
    IStartUpPicture* shownWith = nullptr;
    int keepOnScreenAsked = 0;
    int sizesFixed = 0;

private:
    std::function<void(EWindowSystemChange)> changed_;
};

struct CRecordingTrace final : IStartUpTrace {
    void Step(const char* what) override { steps.emplace_back(what); }
    void Follow(QWidget&, QWidget&, std::function<bool()>) override { ++followed; }
    bool Told(const std::string& step) const { return std::find(steps.begin(), steps.end(), step) != steps.end(); }
    std::vector<std::string> steps;
    int followed = 0;
};

// A window with a held view, and its start-up.
struct CStartUpHarness {
    CStartUpHarness()
    {
        view = new CVerbolandiaView(sounds, &window, CVerbolandiaView::FirstPaint::AtBegin);
        window.setCentralWidget(view);
        startUp.emplace(window, *view, windowSystem);
    }
    Rect LaidOut() const { return view->Readout().Layout().laidOutRect; }

    CRecordingSoundPlayer sounds;
    CToldWindowSystem windowSystem;
    CRecordingTrace trace;
    QMainWindow window;
    CVerbolandiaView* view = nullptr;
    std::optional<CStartUp> startUp;
};

} // namespace

// A size told before the window is exposed (an X11 window manager's frame
// asked for before the mapping): the view is given what that size leaves
// it and the Menu is prepared there, unseen; a size told again prepares it
// anew; once the window is exposed a size told is too late; the release
// begins the game and fixes the size, once.
TEST(StartUp, ASizeForetoldBeforeTheExposurePreparesTheMenuThereAndTheReleaseBeginsTheGame)
{
    CStartUpHarness h;
    EXPECT_EQ(h.windowSystem.prepared, 1);
    EXPECT_EQ(h.startUp->Step(), StartUpStep::Made);

    h.startUp->Show(h.trace);
    EXPECT_EQ(h.startUp->Step(), StartUpStep::Shown);
    EXPECT_EQ(h.trace.followed, 1);
    EXPECT_NE(h.windowSystem.shownWith, nullptr);
    EXPECT_FALSE(h.view->Readout().LayoutDone());

    h.windowSystem.maximized = QRect(0, 30, 1100, 760);
    h.windowSystem.Tell(EWindowSystemChange::FrameTold);
    EXPECT_EQ(h.startUp->Step(), StartUpStep::Prepared);
    EXPECT_EQ(h.view->size(), QSize(1100, 760));
    EXPECT_EQ(h.LaidOut(), (Rect{0, 0, 1100, 760}));
    EXPECT_EQ(h.view->Readout().WholeScreenDraws(), 1);
    EXPECT_TRUE(h.trace.Told("frame told, the predicted geometry 1100x760+0+30, picture prepared at 1100x760"));

    // The same size told again is nothing new; another is prepared anew.
    h.windowSystem.Tell(EWindowSystemChange::FrameTold);
    EXPECT_EQ(h.view->Readout().WholeScreenDraws(), 1);
    h.windowSystem.maximized = QRect(0, 24, 1100, 770);
    h.windowSystem.Tell(EWindowSystemChange::FrameTold);
    EXPECT_EQ(h.LaidOut(), (Rect{0, 0, 1100, 770}));
    EXPECT_TRUE(h.sounds.calls.empty()) << "a picture starts no sound";

    // The cold work unseen is not done again over the Menu prepared.
    h.windowSystem.shownWith->PrepareUnseen();
    EXPECT_EQ(h.view->Readout().WholeScreenDraws(), 2);

    h.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.window));
    const QSize exposedAt = h.view->size();
    h.windowSystem.maximized = QRect(0, 20, 1200, 780);
    h.windowSystem.Tell(EWindowSystemChange::FrameTold);
    EXPECT_EQ(h.view->size(), exposedAt) << "a size told after the exposure was given to the view";
    EXPECT_TRUE(h.trace.Told("frame told, the predicted geometry 1200x780+0+20, too late to prepare"));
    EXPECT_EQ(h.windowSystem.sizesFixed, 0);

    h.windowSystem.placed = true;
    h.windowSystem.Tell(EWindowSystemChange::Configured);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.startUp->Settled(); }, 10000));
    EXPECT_EQ(h.startUp->Step(), StartUpStep::Running);
    EXPECT_EQ(h.view->Phase(), StartUpPhase::Running);
    EXPECT_EQ(h.LaidOut(), (Rect{0, 0, h.view->width(), h.view->height()}));
    EXPECT_EQ(h.sounds.calls,
              (std::vector<CRecordingSoundPlayer::Call>{{101, CRecordingSoundPlayer::Mode::Start}}));
    EXPECT_EQ(h.windowSystem.sizesFixed, 1);

    // Nothing the window system tells afterwards changes the start-up.
    h.windowSystem.maximized = QRect(0, 0, 900, 650);
    h.windowSystem.Tell(EWindowSystemChange::FrameTold);
    EXPECT_NE(h.view->size(), QSize(900, 650));
    EXPECT_EQ(h.windowSystem.sizesFixed, 1);
}

// Where nothing is foretold, the window not yet exposed has the Menu's cold
// work done at the size the view has, once; a window left past the screen's
// edge is asked to fit once nothing has changed for a while, and the trace
// says so.
TEST(StartUp, UnforetoldTheColdWorkIsDoneOnceAtTheViewsSizeAndAWindowOffTheScreenIsAskedToFit)
{
    CStartUpHarness h;
    // Before the show there is no picture to prepare.
    h.startUp->Show(h.trace);
    ASSERT_NE(h.windowSystem.shownWith, nullptr);
    h.windowSystem.shownWith->PrepareUnseen();
    EXPECT_EQ(h.startUp->Step(), StartUpStep::Prepared);
    EXPECT_EQ(h.LaidOut(), (Rect{0, 0, h.view->width(), h.view->height()}));
    EXPECT_EQ(h.view->Readout().WholeScreenDraws(), 1);
    h.windowSystem.shownWith->PrepareUnseen();
    EXPECT_EQ(h.view->Readout().WholeScreenDraws(), 1) << "the cold work was done twice";

    h.windowSystem.keepOnScreen = true;
    h.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&h.window));
    h.windowSystem.Tell(EWindowSystemChange::StateChanged);
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.windowSystem.keepOnScreenAsked > 0; }, 10000));
    EXPECT_TRUE(h.trace.Told("asked for the work area less the frame"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return h.startUp->Settled(); }, 10000));
    EXPECT_EQ(h.startUp->Step(), StartUpStep::Running);
    EXPECT_EQ(h.windowSystem.sizesFixed, 1);
}
