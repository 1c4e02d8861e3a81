// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/ShuffledOrder.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

using namespace verbolandia;

// Hands ShuffledOrder a fixed list of values and counts how many it took.
// Taking more than were given is a test failure, not a hang: past the end the
// stream counts upwards, which reaches every free value. The C library's
// rand() is put back when the stream goes away, so no other test sees it.
class FixedRandomStream {
public:
    explicit FixedRandomStream(std::vector<int> values)
        : state_(std::make_shared<State>(State{std::move(values), 0}))
    {
        SetRandomSource([state = state_]() {
            if (state->next >= state->values.size()) {
                ADD_FAILURE() << "the generator was asked for more than " << state->values.size() << " values";
                return static_cast<int>(state->next++);
            }
            return state->values[state->next++];
        });
    }
    ~FixedRandomStream() { SetRandomSource({}); }
    FixedRandomStream(const FixedRandomStream&) = delete;
    FixedRandomStream& operator=(const FixedRandomStream&) = delete;

    std::size_t Taken() const { return state_->next; }
    std::size_t Remaining() const { return state_->values.size() - state_->next; }

private:
    struct State {
        std::vector<int> values;
        std::size_t next;
    };
    std::shared_ptr<State> state_;
};
