// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace verbolandia {

// A source of non-negative random values, one per call. The default is the C
// library's rand(); tests hand in a fixed stream.
using RandomSource = std::function<int()>;

// Sets the generator that ShuffledOrder draws from; an empty function restores rand().
void SetRandomSource(RandomSource source);

// Fills out[0..n-1] with a random permutation of 0..n-1 by rejection sampling:
// out[k] is the k-th distinct value of the stream rand() % n, and every attempt,
// accepted or not, takes exactly one value from the generator.
void ShuffledOrder(int n, int* out);

} // namespace verbolandia
