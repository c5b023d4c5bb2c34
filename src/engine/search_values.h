#pragma once

#include "numbers/decimal.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// square := root × root for a root with a fraction, unless the product is
// beyond the Decimal range.
void KeepFractionSquareInRange(const Decimal& root, Decimal& square);

// ⌊√N⌋: N as a Double, its square root in double precision, rounded down, as
// a Decimal.
Decimal FloorSquareRoot(const Decimal& N);

// square := root × root, unless the product is beyond the Decimal range, in
// which case square keeps its value. A whole root squares within the range
// exactly when it is below 2^48, so whole roots need no guard.
inline void KeepSquareInRange(const Decimal& root, Decimal& square) {
  if (root.Scale() != 0) {
    KeepFractionSquareInRange(root, square);
  } else if (root.RawCoefficient() < static_cast<UInt128>(kFirstUnsquarableRoot)) {
    square = root * root;
  }
}

// A whole Decimal's value; the search's positions, roots and counts are all
// whole, at scale 0.
Int128 WholeValue(const Decimal& whole);
// A whole number within the Decimal range as a Decimal at scale 0;
// RunError(Overflow) beyond it.
inline Decimal WholeDecimal(Int128 value) {
  const bool negative = value < 0;
  return Decimal::FromParts(static_cast<UInt128>(negative ? -value : value), 0, negative);
}

}  // namespace quorbel
