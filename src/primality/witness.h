#pragma once

#include "numbers/decimal.h"

namespace quorbel {

// The witness of one trial for n, with n - 1 = 2^s d, from a draw r in
// [0, 1): |floor((n - 1) r)| + 1 in Decimal arithmetic, so 1 <= a <= n - 1.
// For n above 2^31 a witness whose square, taken in double precision, is
// below d is replaced by that square, read back with 15 significant digits.
Decimal WitnessFromDraw(const Decimal& n, const Decimal& d, float r);

}  // namespace quorbel
