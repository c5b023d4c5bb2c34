#pragma once

#include "numbers/decimal.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// ⌊√N⌋: N as a Double, its square root in double precision, rounded down, as
// a Decimal.
Decimal FloorSquareRoot(const Decimal& N);

// square := root × root, unless the product is beyond the Decimal range, in
// which case square keeps its value. A whole root squares within the range
// exactly when it is below 2^48, so whole roots need no guard.
void KeepSquareInRange(const Decimal& root, Decimal& square);

// A whole Decimal's value; the search's positions, roots and counts are all
// whole, at scale 0.
Int128 WholeValue(const Decimal& whole);
// A whole number within the Decimal range as a Decimal at scale 0;
// RunError(Overflow) beyond it.
Decimal WholeDecimal(Int128 value);

}  // namespace quorbel
