#pragma once

#include <string>

#include "numbers/whole_numbers.h"

namespace quorbel {

// Writes the decimal digits of value backwards so that they end at end, with
// leading zeros up to minDigits; returns where they begin. end must have
// room for 39 digits, or minDigits if more, before it.
char* WriteDigitsBackwards(UInt128 value, char* end, int minDigits);

// The decimal digits of a whole number, without a sign or leading zeros;
// exact over the whole 128-bit range, beyond a Decimal's.
std::string WholeNumberText(UInt128 value);

}  // namespace quorbel
