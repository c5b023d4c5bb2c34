#pragma once

#include <string>

#include "numbers/decimal.h"
#include "primality/random_source.h"

namespace quorbel {

// The test number for a draw r in [0, 1): Int(r * 99999999999999) in double
// precision, made odd, then one more when an even number was asked for.
Decimal TestNumberFromDraw(float draw, bool even);

// The next test number's text: the source reseeded and drawn once, even when
// Shift was pressed since the last one, which clears bShift.
std::string NextTestNumber(RandomSource& random, bool& bShift);

}  // namespace quorbel
