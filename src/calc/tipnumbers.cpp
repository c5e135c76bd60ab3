/*
 * Counts taken of a six-number tip: primes by lookup in a table of the primes up to 59, even and
 * odd numbers by remainder, and the plain sum.
 */
#include "calc/tipnumbers.h"

#include <algorithm>
#include <numeric>

namespace zp {

bool isPrime(int n)
{
    // A number outside the table never counts as prime.
    static constexpr int primes[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59};
    return std::find(std::begin(primes), std::end(primes), n) != std::end(primes);
}

int primzahlen(const Tip& t) { return int(std::count_if(t.begin(), t.end(), isPrime)); }
int GeradeImTipp(const Tip& t) { return int(std::count_if(t.begin(), t.end(), [](int x) { return x % 2 == 0; })); }
int UngeradeImTipp(const Tip& t) { return int(std::count_if(t.begin(), t.end(), [](int x) { return x % 2 != 0; })); }
int sumOf(const Tip& t) { return std::accumulate(t.begin(), t.end(), 0); }

} // namespace zp
