#pragma once

#include "numbers/whole_numbers.h"

namespace quorbel {

// A factor d of n with 1 < d < n found by the self-initialising quadratic
// sieve with one large prime, or 0 when it finds none (as for a prime power
// other than a square). n odd, composite, below 2^96. The same n always
// gives the same d.
UInt128 QuadraticSieveFactor(UInt128 n);

}  // namespace quorbel
