// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ShuffledOrder.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace verbolandia {

namespace {

RandomSource& Source()
{
    static RandomSource source;
    return source;
}

int Draw()
{
    const RandomSource& source = Source();
    return source ? source() : std::rand();
}

} // namespace

void SetRandomSource(RandomSource source) { Source() = std::move(source); }

void ShuffledOrder(int n, int* out)
{
    if (n <= 0)
        return;

    // A slot holds its own index while that value is free and n + 1 once it
    // has been handed out.
    const int used = n + 1;
    std::vector<int> scratch(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        scratch[static_cast<std::size_t>(i)] = i;

    for (int k = 0; k < n; ++k) {
        int r;
        do {
            r = Draw() % n;
        } while (scratch[static_cast<std::size_t>(r)] >= used);
        out[k] = scratch[static_cast<std::size_t>(r)];
        scratch[static_cast<std::size_t>(r)] = used;
    }
}

} // namespace verbolandia
