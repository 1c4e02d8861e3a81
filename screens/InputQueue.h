// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <variant>

namespace verbolandia {

// What the player, or an assistive technology in the player's place, does
// to the game: a press of the left button at a point of the client area, a
// key by its virtual-key code, or a command of the window by its number.
struct CPressInput {
    int x = 0;
    int y = 0;
    friend bool operator==(const CPressInput&, const CPressInput&) = default;
};
struct CKeyInput {
    unsigned key = 0;
    friend bool operator==(const CKeyInput&, const CKeyInput&) = default;
};
struct CCommandInput {
    int id = 0;
    friend bool operator==(const CCommandInput&, const CCommandInput&) = default;
};
using CInput = std::variant<CPressInput, CKeyInput, CCommandInput>;

// Input carried out one at a time, in the order it arrived, each against the
// state the one before it left. A handler whose next steps must follow a
// sound hands them to WaitThen; what arrives from then on is held, as
// values. At the sound's end (EndWait) those steps run, and then what was
// held, in order, until the queue is empty or another handler waits.
class CInputQueue {
public:
    using CarryOut = std::function<void(const CInput&)>;
    explicit CInputQueue(CarryOut carryOut) : carryOut_(std::move(carryOut)) {}

    // Carried out now, unless a sound is waited for or another input is
    // being carried out (a dialog it opened runs the event loop meanwhile):
    // then after those, in turn.
    void Arrive(CInput input);
    // From the handler being carried out: its sound has started, and rest is
    // what follows it. Nothing else is carried out until EndWait.
    void WaitThen(std::function<void()> rest);
    // The sound waited for has ended. Does nothing when none is waited for.
    void EndWait();

    bool Waiting() const { return static_cast<bool>(rest_); }
    std::size_t HeldCount() const { return held_.size(); }

private:
    void CarryOutHeld();

    CarryOut carryOut_;
    std::deque<CInput> held_;
    std::function<void()> rest_;
    bool carryingOut_ = false;
};

} // namespace verbolandia
