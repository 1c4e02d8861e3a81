// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "screens/InputQueue.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

using namespace verbolandia;

namespace {

// A script of what arrives and when a sound ends, and the order in which the
// handlers act. In the script: "P3" a press at x = 3, "K7" a key, "C2" a
// command, "E" the end of the sound waited for. Keys from 100 wait for a
// sound (the rest of their handler is logged as "after K..."), and command 9
// opens a dialog, during which a key 1 arrives, before the dialog closes.
struct Script {
    const char* name;
    const char* steps;
    const char* acted; // what the handlers did, in order
    bool waitingAtTheEnd;
};

void PrintTo(const Script& s, std::ostream* os) { *os << s.name; }

std::string Tag(const char* kind, long n)
{
    std::ostringstream out;
    out << kind << n;
    return out.str();
}

class InputQueueOrder : public ::testing::TestWithParam<Script> {};

TEST_P(InputQueueOrder, CarriesOutEachInputInTheOrderItArrivedAfterTheSoundBeforeIt)
{
    const Script& script = GetParam();
    std::vector<std::string> acted;
    CInputQueue* queue = nullptr;
    CInputQueue input([&](const CInput& in) {
        if (const auto* press = std::get_if<CPressInput>(&in)) {
            acted.push_back(Tag("P", press->x));
        } else if (const auto* key = std::get_if<CKeyInput>(&in)) {
            const std::string name = Tag("K", key->key);
            acted.push_back(name);
            if (key->key >= 100)
                queue->WaitThen([&acted, name] { acted.push_back(Tag("after K", std::stol(name.substr(1)))); });
        } else if (const auto* command = std::get_if<CCommandInput>(&in)) {
            acted.push_back(Tag("C", command->id));
            if (command->id == 9) {
                queue->Arrive(CKeyInput{1});
                acted.push_back("dialog closed");
            }
        }
    });
    queue = &input;

    std::istringstream steps(script.steps);
    for (std::string step; steps >> step;) {
        const int n = step.size() > 1 ? std::stoi(step.substr(1)) : 0;
        switch (step[0]) {
        case 'P': input.Arrive(CPressInput{n, 0}); break;
        case 'K': input.Arrive(CKeyInput{static_cast<unsigned>(n)}); break;
        case 'C': input.Arrive(CCommandInput{n}); break;
        case 'E': input.EndWait(); break;
        default: {
            FAIL() << "bad step " << step;
        }
        }
    }
    std::string joined;
    for (const std::string& a : acted) {
        if (!joined.empty())
            joined += ", ";
        joined += a;
    }
    EXPECT_EQ(joined, script.acted);
    EXPECT_EQ(input.Waiting(), script.waitingAtTheEnd);
    if (!script.waitingAtTheEnd) {
        EXPECT_EQ(input.HeldCount(), 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, InputQueueOrder,
    ::testing::Values(
        Script{"with no sound waited for, each input acts as it arrives", "P1 K2 C3", "P1, K2, C3", false},
        Script{"what arrives during a sound waits for its end, then the rest of the handler, then it",
               "K100 P1 K2 C3", "K100", true},
        Script{"at the end the handler goes on first, then the held inputs in order", "K100 P1 C3 K2 E",
               "K100, after K100, P1, C3, K2", false},
        Script{"a held input that waits holds back those behind it until its own end", "K100 K101 P1 E",
               "K100, after K100, K101", true},
        Script{"and they come after it", "K100 K101 P1 E E", "K100, after K100, K101, after K101, P1", false},
        Script{"an end with no sound waited for does nothing", "E P1 E", "P1", false},
        Script{"an end told twice ends one wait", "K100 E E K101 P1", "K100, after K100, K101", true},
        Script{"input arriving while a dialog is shown comes after the command that showed it", "C9 P2",
               "C9, dialog closed, K1, P2", false},
        Script{"a command held during a sound opens its dialog after it, and what was held behind it comes next",
               "K100 C9 P2 E", "K100, after K100, C9, dialog closed, P2, K1", false}));

} // namespace
