#pragma once
// The classic linear congruential generator, bit for bit:
// seed := seed * 134775813 + 1 (mod 2^32); random(n) is the upper 32 bits of seed * n.
#include <QtGlobal>

namespace zp {

class RandomGenerator {
public:
    void setSeed(quint32 seed) { seed_ = seed; }
    quint32 seed() const { return seed_; }

    // 0 <= result < n; n <= 0 gives 0 (the seed still advances).
    int random(int n);
    // 0 <= result < 1: the new seed as unsigned value times 2^-32.
    double randomFloat();

    // Seeds from the high-resolution clock (low 32 bits of a nanosecond counter).
    void randomizeFromClock();

    // The one generator the whole program shares.
    static RandomGenerator& shared();

private:
    void step() { seed_ = seed_ * 134775813u + 1u; }
    quint32 seed_ = 0;
};

} // namespace zp
