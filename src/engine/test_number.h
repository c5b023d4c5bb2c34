#pragma once

#include "numbers/decimal.h"

namespace quorbel {

// The test number for a draw r in [0, 1): Int(r * 99999999999999) in double
// precision, made odd, then one more when an even number was asked for.
Decimal TestNumberFromDraw(float draw, bool even);

}  // namespace quorbel
