// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RecordingSoundPlayer.h"
#include "ViewHarness.h"

#include "game/GameSession.h"
#include "instructions/PageBuffer.h"
#include "print/PrintInstructions.h"
#include "screens/MenuScreen.h"
#include "screens/ScreenLayout.h"
#include "screens/SessionFont.h"
#include "screens/VerbolandiaView.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <numeric>
#include <random>
#include <sstream>
#include <string>

using namespace verbolandia;

namespace {

// The flag decides, not the value, so a seed of 0 counts as given. A variable that is unset or
// does not parse as an int falls back to the clock.
unsigned SeedFromEnvironment()
{
    bool given = false;
    const auto seed = static_cast<unsigned>(qEnvironmentVariableIntValue("VERBOLANDIA_MONKEY_SEED", &given));
    return given ? seed : unsigned(std::chrono::steady_clock::now().time_since_epoch().count());
}

int EventCount()
{
    bool given = false;
    const int n = qEnvironmentVariableIntValue("VERBOLANDIA_MONKEY_EVENTS", &given);
    // Zero and negative counts also fall back to 4000, so the test's loop runs at least once.
    return given && n > 0 ? n : 4000;
}

// Drives one view with random input and checks the session after it. Act and Broken are meant to
// alternate: Act draws an event from the seeded generator and sends it to the view, then Broken
// reads the new sounds and the session state. The view, the recorded sounds and the word count
// last for the whole run, so each event meets the state the earlier ones left.
class CMonkey {
public:
    explicit CMonkey(unsigned seed) : random(seed), view(h.view) {}

    bool LaidOut() const { return view->Readout().LayoutDone(); }

    // One random event; returns what it was, for the report of a failure.
    std::string Act()
    {
        const auto& layout = view->Readout().Layout();
        std::ostringstream what;
        // A draw from 0 to 99 sets the shares: 45% clicks on ovals, 15% clicks anywhere, 5% double
        // clicks, 30% keys and 5% sound commands.
        const int kind = Pick(100);
        if (kind < 45) {
            // Mostly where the game reacts: the ovals of both screens.
            const Rect* targets[] = {&layout.categoryOvals[Pick(6)], &layout.choiceOvals[Pick(3)],
                                     &layout.spanishOval};
            // The two index picks above are drawn whichever target wins here. A third of these
            // clicks go to the Spanish oval, while one given category oval gets 1 in 18.
            const Rect& r = *targets[Pick(3)];
            // With left 100 and right 160, x falls from 100 to 159. The max keeps Pick's range
            // valid when a rectangle is empty.
            const QPoint at(r.left + Pick(std::max(1, r.right - r.left)),
                            r.top + Pick(std::max(1, r.bottom - r.top)));
            what << "click on an oval at " << at.x() << "," << at.y();
            QTest::mouseClick(view.get(), Qt::LeftButton, Qt::NoModifier, at);
        } else if (kind < 60) {
            const QPoint at(Pick(view->width()), Pick(view->height()));
            const bool right = Pick(4) == 0;
            what << (right ? "right" : "left") << " click at " << at.x() << "," << at.y();
            QTest::mouseClick(view.get(), right ? Qt::RightButton : Qt::LeftButton, Qt::NoModifier, at);
        } else if (kind < 65) {
            const QPoint at(Pick(view->width()), Pick(view->height()));
            what << "double click at " << at.x() << "," << at.y();
            QTest::mouseDClick(view.get(), Qt::LeftButton, Qt::NoModifier, at);
        } else if (kind < 95) {
            static const Qt::Key keys[] = {Qt::Key_F1,   Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_End,
                                           Qt::Key_Home, Qt::Key_Escape,   Qt::Key_Return, Qt::Key_Space,
                                           Qt::Key_A,    Qt::Key_F2,       Qt::Key_Left,   Qt::Key_Tab};
            const Qt::Key key = keys[Pick(static_cast<int>(std::size(keys)))];
            const auto modifiers = Pick(8) == 0 ? Qt::KeyboardModifiers(Qt::ControlModifier) : Qt::NoModifier;
            what << "key " << QKeySequence(key | modifiers).toString().toStdString();
            QTest::keyClick(view.get(), key, modifiers);
        } else {
            const bool applause = Pick(2) == 0;
            what << (applause ? "Sounds > Applause" : "Sounds > Beep");
            // The command runs only if its update method returns true, but the text is written
            // either way, so a report can name a command that was not carried out.
            if (applause && view->OnUpdateSoundsApplause())
                view->OnSoundsApplause();
            if (!applause && view->OnUpdateSoundsBeep())
                view->OnSoundsBeep();
        }
        return what.str();
    }

    // The rules that hold after every event, whatever came before. Returns
    // the first one broken, or an empty string.
    std::string Broken()
    {
        const CGameSession& s = view->Readout().Session();
        // Resumes where the last call stopped, so no recorded sound is counted twice. This must
        // come before the rules, because the limit on the total depends on wordsAnswered.
        for (; counted < sounds.calls.size(); ++counted) {
            const auto& call = sounds.calls[counted];
            // The right-answer sound plays once per word answered.
            if (call.mode == CRecordingSoundPlayer::Mode::Wait && (call.number == 106 || call.number == 108))
                ++wordsAnswered;
        }
        std::ostringstream why;
        // The chain stops at the first broken rule. A word is worth at most 4 points, so after 3
        // answered words a total of 12 passes and 13 fails. The played flags are summed as numbers
        // and compared only in Menu mode.
        if (s.pointsOnOffer != 4 && s.pointsOnOffer != 2 && s.pointsOnOffer != 1 && s.pointsOnOffer != 0)
            why << "points on offer " << s.pointsOnOffer;
        else if (s.wordStep < 0 || s.wordStep > 4)
            why << "word step " << s.wordStep;
        else if (s.totalScore < 0 || s.totalScore > 4 * wordsAnswered)
            why << "total " << s.totalScore << " after " << wordsAnswered << " words answered";
        else if (s.mode == ScreenMode::Menu &&
                 s.categoriesPlayed != std::accumulate(std::begin(s.played), std::end(s.played), 0))
            why << s.categoriesPlayed << " categories completed but played flags "
                << std::accumulate(std::begin(s.played), std::end(s.played), 0);
        else if (view->Readout().CurrentPage() < 1 ||
                 view->Readout().CurrentPage() > view->Readout().ScreenPages().pageCount)
            why << "page " << view->Readout().CurrentPage() << " of " << view->Readout().ScreenPages().pageCount;
        else if (h.host.endCount != 0 || !h.host.messages.empty())
            why << "the view ended the program";
        // Still empty when no branch wrote to it, which the caller takes as success.
        return why.str();
    }

    // How far the run got, for the log: a run that never leaves the Menu
    // would prove little.
    std::string Progress() const
    {
        const CGameSession& s = view->Readout().Session();
        std::ostringstream what;
        // The word count is the one Broken keeps, so it is current only up to the last call of
        // Broken.
        what << wordsAnswered << " words answered; now " << s.categoriesPlayed << " categories completed, total "
             << s.totalScore << ", page " << view->Readout().CurrentPage();
        return what.str();
    }

private:
    // Both ends are included, so the result runs from 0 to n - 1; n must be at least 1.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); }

    std::mt19937 random;
    CViewHarness h{1000, 700};
    // Bound to the harness's own pointer. Members are built in the order declared, so h must stay
    // above this and sounds.
    const std::unique_ptr<CVerbolandiaView>& view;
    CRecordingSoundPlayer& sounds = h.sounds;
    // Index of the first recorded sound that Broken has not looked at yet.
    std::size_t counted = 0;
    int wordsAnswered = 0;
};

TEST(Monkey, RandomEventsKeepTheSessionWithinItsRules)
{
    const unsigned seed = SeedFromEnvironment();
    const int events = EventCount();
    std::printf("monkey: %d events, VERBOLANDIA_MONKEY_SEED=%u\n", events, seed);
    CMonkey monkey(seed);
    // Checked before the first event because Act aims at rectangles taken from the layout.
    ASSERT_TRUE(monkey.LaidOut());
    for (int i = 0; i < events; ++i) {
        const std::string event = monkey.Act();
        const std::string broken = monkey.Broken();
        // Stops at the first broken rule, so the event named is the one after which it was first
        // seen. Events are numbered from 0.
        ASSERT_TRUE(broken.empty()) << "after event " << i << " (" << event << "): " << broken << "; seed "
                                    << seed;
    }
    std::printf("monkey: %s\n", monkey.Progress().c_str());
}

} // namespace
