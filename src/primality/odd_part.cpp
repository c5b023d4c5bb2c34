/*
 * Splits n - 1 into a power of two and an odd rest, by Decimal halving or by bit counting.
 */
#include "primality/odd_part.h"

#include <bit>

#include "numbers/divisibility.h"

namespace quorbel {

OddPart HalvedOddPart(const Decimal& n) {
  OddPart part{n - 1, 0};
  while (QuotientFractionR8(part.d, 2) == 0) {
    part.d = part.d / 2;
    ++part.s;
  }
  return part;
}

OddPart BitOddPart(UInt128 n) {
  const UInt128 nMinus1 = n - 1;
  // For n = 13, n - 1 = 12 gives s = 2, d = 3.
  const int s = LowWord(nMinus1) != 0 ? std::countr_zero(LowWord(nMinus1)) : 64 + std::countr_zero(HighWord(nMinus1));
  return {Decimal::FromParts(nMinus1 >> s, 0, false), s};
}

}  // namespace quorbel
