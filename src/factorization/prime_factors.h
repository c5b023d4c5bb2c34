#pragma once

#include <vector>

#include "numbers/whole_numbers.h"

namespace quorbel {

struct PrimePower {
  UInt128 prime;
  int exponent;
  bool operator==(const PrimePower&) const = default;
};

// Whether the factoring library was needed and could not start (without
// the memory it needs), on some thread; PrimeFactors then fails for the
// numbers that need it there. Its failure never ends the process.
bool FactoringLibraryFailed();

// The description of the RunError (number 7, out of memory) that
// PrimeFactors raises for a number that needs the factoring library when the
// library cannot start on the calling thread, for want of memory or of a
// thread, or by an error in its start.
inline constexpr const char* kLibraryUnavailable = "Out of memory: the factoring library could not start";

// The prime factors of n, from 1 to 2^96 - 1, in increasing order with their
// exponents; empty for 1. Every prime is proven prime and the powers are
// checked to multiply back to n. RunError when n is out of range or the
// factorization fails. The library starts only when a part of n needs it: a
// prime power the cheap stage leaves, or a prime its own proof cannot
// settle. Runs on the main thread or on a FactoringThread.
std::vector<PrimePower> PrimeFactors(UInt128 n);

// The product of the powers, or 0 when it passes limit or a "prime" is
// below 2.
UInt128 ProductOfPowers(const std::vector<PrimePower>& powers, UInt128 limit);

}  // namespace quorbel
