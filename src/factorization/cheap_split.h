#pragma once

#include <cstdint>
#include <vector>

#include "factorization/elliptic_curve_factor.h"

namespace quorbel {

// What the cheap stage leaves of a number: primes it proved, and the
// factors it could not take further, for the factoring library.
struct CheapSplit {
  std::vector<UInt128> primes;  // with repeats, in no order
  std::vector<UInt128> rest;    // each above 1, with repeats
};

// How much the cheap stage tries on one composite before it is handed on:
// steps of Pollard-Brent rho, which take out factors of up to about 20 bits,
// which random numbers often have (where the lanes take a two-word n, eight
// sequences at once of 3/8 of the steps each), then elliptic curves, which find most
// factors of about 30 bits (skipped for two-word composites below 2^80,
// which the sieve splits sooner; where they run eight at once, every curve
// of the batches that `curves` needs), then the quadratic sieve, which splits
// any composite below 2^96 that is not a prime power, in well under half
// of PARI's time on 20- and 24-digit semiprimes, and on 27-digit ones a
// little under half of it with the curves in lanes, half of it with them
// one at a time (bench/factorization_method_bench).
struct CheapEffort {
  long rhoSteps = 1L << 10;
  int curves = kCheapCurves;
  bool sieve = true;
};

// The least composite that passes the strong probable prime test to each of
// the first thirteen primes, 3317044064679887385961981, about 2^81.5
// (Sorenson and Webster, 2017): below it those thirteen bases prove primes.
inline constexpr UInt128 kThirteenBasesBound = UInt128{331704406467988ULL} * 10'000'000'000ULL + 7385961981ULL;

// Splits n, 2 <= n < 2^127, by trial division up to 1000, then rho, the
// curves and the sieve on each composite, recursing on what they split.
// Parts below kThirteenBasesBound are proven prime by Miller-Rabin with the
// first thirteen primes as bases; larger parts left whole go to rest,
// primes among them to be proven there.
CheapSplit SplitCheaply(UInt128 n, const CheapEffort& effort = {});

// Miller-Rabin with the first twelve primes as bases: exact for every n below 2^64.
bool IsPrimeBelow64Bits(std::uint64_t n);

}  // namespace quorbel
