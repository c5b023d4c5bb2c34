#pragma once

#include <cstdint>
#include <vector>

#include "factorization/prime_factors.h"

namespace quorbel {

// What the cheap stage leaves of a number: primes it proved, and the
// factors it could not take further, for the factoring library.
struct CheapSplit {
  std::vector<UInt128> primes;  // with repeats, in no order
  std::vector<UInt128> rest;    // each above 1, with repeats
};

// Steps of Pollard-Brent rho tried on one composite before it is handed on.
// It takes out factors of up to about 20 bits, which random numbers often
// have, for no measurable cost to a balanced 27-digit semiprime; a budget
// that finds 30-bit factors costs such a semiprime several times its time
// (bench/factorization_method_bench, rho_then_flag4).
inline constexpr long kRhoBudget = 1L << 10;

// Splits n, 2 <= n < 2^127, by trial division up to 1000, then rho with the
// given budget of steps on each composite, recursing on what it splits.
// Parts below 2^64 are proven prime by Miller-Rabin with the first twelve
// primes as bases, which no composite below 2^64 passes; larger parts that
// rho leaves whole go to rest, primes among them to be proven there.
CheapSplit SplitCheaply(UInt128 n, long rhoBudget = kRhoBudget);

// Miller-Rabin with the first twelve primes as bases: exact for every n below 2^64.
bool IsPrimeBelow64Bits(std::uint64_t n);

// A factor d of n with 1 < d < n found by Pollard-Brent rho within the
// budget of steps, or 0. n odd, composite, below 2^127.
UInt128 RhoFactor(UInt128 n, long budget);

}  // namespace quorbel
