// SPDX-FileCopyrightText: 2026 The Verbolandia developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FixedRandomStream.h"

#include "game/ShuffledOrder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <vector>

using namespace verbolandia;

namespace {

// The order out[k] = the k-th distinct value of stream % n, found by reading
// the stream directly; returns how many values that took.
std::size_t DistinctValuesInStreamOrder(const std::vector<int>& stream, int n, std::vector<int>& order)
{
    std::vector<bool> seen(static_cast<std::size_t>(n), false);
    std::size_t taken = 0;
    while (static_cast<int>(order.size()) < n && taken < stream.size()) {
        const int r = stream[taken++] % n;
        if (!seen[static_cast<std::size_t>(r)]) {
            seen[static_cast<std::size_t>(r)] = true;
            order.push_back(r);
        }
    }
    return taken;
}

struct StreamCase {
    const char* name;
    int n;
    std::vector<int> stream;
    std::vector<int> order;
    std::size_t taken;
};

void PrintTo(const StreamCase& c, std::ostream* os)
{
    *os << "an order of " << c.n << " from";
    for (int v : c.stream)
        *os << ' ' << v;
}

class ShuffledOrderOfAFixedStream : public testing::TestWithParam<StreamCase> {};

} // namespace

TEST_P(ShuffledOrderOfAFixedStream, TakesTheDistinctRemaindersInStreamOrderOneValuePerAttempt)
{
    const StreamCase& c = GetParam();
    FixedRandomStream stream(c.stream);
    std::vector<int> out(static_cast<std::size_t>(c.n), -1);
    ShuffledOrder(c.n, out.data());
    EXPECT_EQ(out, c.order);
    EXPECT_EQ(stream.Taken(), c.taken);
}

INSTANTIATE_TEST_SUITE_P(
    Streams, ShuffledOrderOfAFixedStream,
    testing::Values(
        // The second and fourth draws hit values already handed out.
        StreamCase{"ThreeWithTwoRejections", 3, {2, 2, 0, 2, 1}, {2, 0, 1}, 5},
        // The largest value of a 15-bit rand() is 3 modulo 4.
        StreamCase{"FourStartingAtRandMax", 4, {32767, 0, 1, 2}, {3, 0, 1, 2}, 4},
        // Raw values, not remainders: 7 and 12 are both 2 modulo 5.
        StreamCase{"FiveFromRawValues", 5, {7, 12, 3, 8, 9, 4, 0, 10, 21}, {2, 3, 4, 0, 1}, 9},
        // A stream that holds more than needed is read no further.
        StreamCase{"ThreeStopsAtTheLastFreeValue", 3, {1, 0, 2, 2, 2}, {1, 0, 2}, 3},
        StreamCase{"One", 1, {12345}, {0}, 1}),
    [](const testing::TestParamInfo<StreamCase>& testInfo) { return testInfo.param.name; });

TEST(ShuffledOrder, OrdersThirtyFiveValuesByTheirFirstAppearanceInTheStream)
{
    // Every value from 34 down to 0, each followed by a draw of the same
    // remainder that must be rejected.
    std::vector<int> values;
    for (int v = 34; v >= 0; --v) {
        values.push_back(v);
        values.push_back(v + 35);
    }
    FixedRandomStream stream(values);
    std::vector<int> out(35, -1);
    ShuffledOrder(35, out.data());
    std::vector<int> descending(35);
    for (int k = 0; k < 35; ++k)
        descending[static_cast<std::size_t>(k)] = 34 - k;
    EXPECT_EQ(out, descending);
    // The repeat after the final 0 is never needed.
    EXPECT_EQ(stream.Taken(), values.size() - 1);
}

TEST(ShuffledOrder, YieldsEveryValueExactlyOnceAndWritesNothingPastTheOrder)
{
    const int counts[] = {1, 2, 3, 4, 5, 35};
    constexpr int guard = -7;
    for (int n : counts) {
        for (unsigned seed = 1; seed <= 200; ++seed) {
            std::srand(seed);
            std::vector<int> out(static_cast<std::size_t>(n) + 4, guard);
            ShuffledOrder(n, out.data());
            std::vector<int> sorted(out.begin(), out.begin() + n);
            std::sort(sorted.begin(), sorted.end());
            for (int v = 0; v < n; ++v)
                ASSERT_EQ(sorted[static_cast<std::size_t>(v)], v) << "n " << n << " seed " << seed;
            for (std::size_t i = static_cast<std::size_t>(n); i < out.size(); ++i)
                ASSERT_EQ(out[i], guard) << "n " << n << " seed " << seed;
        }
    }
}

TEST(ShuffledOrder, DrawsFromTheCLibraryGeneratorOnceTheFixedStreamIsRemoved)
{
    {
        FixedRandomStream stream({0, 1, 2, 3, 4});
        int out[5];
        ShuffledOrder(5, out);
    }

    constexpr unsigned seed = 20261218;
    std::srand(seed);
    std::vector<int> values(2000);
    for (auto& v : values)
        v = std::rand();

    for (int n : {3, 4, 5, 35}) {
        std::vector<int> expected;
        const std::size_t taken = DistinctValuesInStreamOrder(values, n, expected);
        ASSERT_EQ(static_cast<int>(expected.size()), n) << "the recorded stream is too short";

        std::srand(seed);
        std::vector<int> out(static_cast<std::size_t>(n));
        ShuffledOrder(n, out.data());
        EXPECT_EQ(out, expected) << "n " << n;
        // One value per attempt: the generator continues right after the last
        // value the order needed.
        EXPECT_EQ(std::rand(), values[taken]) << "n " << n;
    }
}
