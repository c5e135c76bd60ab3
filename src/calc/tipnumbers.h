#pragma once
// A tip row as six numbers and the counts the filters and charts take of it.
#include <array>

namespace zp {

using Tip = std::array<int, 6>;   // t1..t6

// The primes up to 59: the one table the filters and the charts share.
bool isPrime(int n);
int primzahlen(const Tip& t);
int GeradeImTipp(const Tip& t);
int UngeradeImTipp(const Tip& t);
int sumOf(const Tip& t);

} // namespace zp
