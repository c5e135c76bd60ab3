#include "platform/random.h"

#include <thread>

#include <gtest/gtest.h>

using zp::RandomGenerator;

namespace {
constexpr quint64 kMul = 134775813;
constexpr quint64 kTwo32 = 4294967296ULL;
} // namespace

TEST(RandomGenerator, StepsLikeTheClassicGenerator)
{
    // Expected values worked out by hand from the recurrence with 64-bit arithmetic.
    struct Case {
        int n;
        quint32 seedAfter;
        int result;
    };
    const Case cases[] = {
        {100, quint32((1 * kMul + 1) % kTwo32), int((134775814ULL * 100) >> 32)},
        {49, quint32((134775814ULL * kMul + 1) % kTwo32), int((3698175007ULL * 49) >> 32)},
        {59, quint32((3698175007ULL * kMul + 1) % kTwo32), int((870078620ULL * 59) >> 32)},
        // the product needs all 64 bits
        {2147483647, quint32((870078620ULL * kMul + 1) % kTwo32),
         int((1172187917ULL * 2147483647ULL) >> 32)},
        // no range: 0, but the seed still moves on
        {0, quint32((1172187917ULL * kMul + 1) % kTwo32), 0},
    };
    RandomGenerator rng;
    rng.setSeed(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(rng.random(c.n), c.result);
        EXPECT_EQ(rng.seed(), c.seedAfter);
    }
    // spot values of the table above, so a wrong literal there cannot hide a fault
    rng.setSeed(1);
    EXPECT_EQ(rng.random(100), 3);
    EXPECT_EQ(rng.random(49), 42);
    EXPECT_EQ(rng.random(59), 11);
    EXPECT_EQ(rng.random(-5), 0);
}

TEST(RandomGenerator, FloatIsNewSeedOverTwoToThe32)
{
    RandomGenerator rng;
    rng.setSeed(0);
    EXPECT_EQ(rng.randomFloat(), 1.0 / 4294967296.0);
    EXPECT_EQ(rng.seed(), 1u);

    // wraps modulo 2^32 and reads the seed as unsigned
    rng.setSeed(0xFFFFFFFFu);
    const quint64 expected = (0xFFFFFFFFULL * kMul + 1) % kTwo32;
    EXPECT_EQ(rng.randomFloat(), double(expected) / 4294967296.0);
    EXPECT_EQ(rng.seed(), quint32(expected));
    EXPECT_EQ(expected, 4160191484ULL);
}

TEST(RandomGenerator, ClockSeedsDiffer)
{
    RandomGenerator a, b;
    a.randomizeFromClock();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    b.randomizeFromClock();
    EXPECT_NE(a.seed(), b.seed());
}
