#pragma once

#include <cstdint>

#include "modexp/mod_arith128.h"
#include "numbers/decimal.h"

namespace quorbel {

// n - 1 = 2^s d with d odd.
struct OddPart {
  Decimal d;
  std::int32_t s;
};

// The walk: d := n - 1, halved while QuotientFractionR8(d, 2) = 0, that is
// while d is even. For n >= 2; n = 1 would never stop halving.
OddPart HalvedOddPart(const Decimal& n);

// The same for a whole n from 2 to 2^92 from the bits of n - 1: s is its
// count of trailing zeros, d what is left above them. (Beyond about
// 1.6 * 10^28 the walk's halving differs: the quotient of an odd d by 2
// no longer holds its fraction 0.5.)
OddPart BitOddPart(UInt128 n);

}  // namespace quorbel
