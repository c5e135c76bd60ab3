/*
 * Each result comes from the seed after it has been advanced, so a fixed seed repeats the same
 * sequence.
 */
#include "platform/random.h"

#include <chrono>

namespace zp {

int RandomGenerator::random(int n)
{
    step();
    if (n <= 0)
        return 0;
    // For example, seed 2^31 and n 10 give 5: the seed's share of 2^32, scaled to n.
    return int((quint64(seed_) * quint64(quint32(n))) >> 32);
}

double RandomGenerator::randomFloat()
{
    step();
    return double(seed_) / 4294967296.0;
}

void RandomGenerator::randomizeFromClock()
{
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch()).count();
    seed_ = quint32(quint64(ns));
}

RandomGenerator& RandomGenerator::shared()
{
    static RandomGenerator generator;
    return generator;
}

} // namespace zp
