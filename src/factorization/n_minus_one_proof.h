#pragma once

#include "numbers/whole_numbers.h"

namespace quorbel {

enum class ProofOutcome { kPrime, kComposite, kUndecided };

// Decides whether an odd n from 3 to 2^96 - 1 is prime from a factored part
// F of n - 1, found by the program's own cheap stage. For each prime q of F
// a base a with a^(n-1) = 1 and gcd(a^((n-1)/q) - 1, n) = 1 shows that every
// prime of n is 1 mod F (Pocklington): n is prime when F^2 >= n, and when
// F^3 >= n it is prime unless n = (aF + 1)(bF + 1), which the digits of
// (n - 1)/F in base F would show (Brillhart, Lehmer and Selfridge). Primes
// of F above kThirteenBasesBound are proven the same way. kPrime is a
// proof; kComposite comes from a base that shows it; kUndecided when too
// little of n - 1 was factored or no base served, for another test to decide.
ProofOutcome ProveByNMinusOne(UInt128 n);

}  // namespace quorbel
