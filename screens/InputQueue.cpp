// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InputQueue.h"

#include <utility>

namespace verbolandia {

void CInputQueue::Arrive(CInput input)
{
    held_.push_back(std::move(input));
    CarryOutHeld();
}

void CInputQueue::WaitThen(std::function<void()> rest)
{
    // Handlers reach here only through the queue, which carries out nothing
    // while a sound is waited for; should one be called around it, the steps
    // of the earlier wait come first, so none is lost.
    if (rest_)
        std::exchange(rest_, nullptr)();
    rest_ = std::move(rest);
}

void CInputQueue::EndWait()
{
    if (!rest_)
        return;
    std::exchange(rest_, nullptr)();
    CarryOutHeld();
}

void CInputQueue::CarryOutHeld()
{
    // Reached again from inside a handler (an input arriving while a dialog
    // it opened is shown): the loop further up carries it out in turn.
    if (carryingOut_)
        return;
    carryingOut_ = true;
    while (!rest_ && !held_.empty()) {
        const CInput next = std::move(held_.front());
        held_.pop_front();
        carryOut_(next);
    }
    carryingOut_ = false;
}

} // namespace verbolandia
