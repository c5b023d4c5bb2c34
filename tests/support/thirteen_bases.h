#pragma once

#include "numbers/whole_numbers.h"

// The split's primality test alone, which src/factorization defines for the
// tests and declares in none of its headers.
namespace quorbel {

// Miller-Rabin with the first thirteen primes as bases: exact for every n
// below kThirteenBasesBound.
bool IsPrimeBelowThirteenBasesBound(UInt128 n);

}  // namespace quorbel
