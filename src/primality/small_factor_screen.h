#pragma once

#include <cstdint>

#include "modexp/mod_arith128.h"

namespace quorbel {

// Whether the small prime factors of n (OddSmallPrimeFactors) show that the
// witness trial of a (1 <= a < n, n - 1 = 2^s d, m = 2^s steps) fails. A
// passing trial has y = a^d mod n equal to 1, or y^k equal to n - 1 for some
// k <= m; reduced mod every p dividing n, y mod p is then 1 for all of them,
// or (y mod p)^k is p - 1 for all of them with one common k. When p divides
// a no power is either. True only when the trial certainly fails. A few
// remainders and a table look-up per prime, whatever m.
bool SmallFactorsFailTrial(std::uint32_t smallFactors, UInt128 a, UInt128 d, std::int32_t m);

}  // namespace quorbel
