#pragma once

#include <string>

#include "numbers/whole_numbers.h"

namespace quorbel {

// The decimal digits of a whole number, without a sign or leading zeros;
// exact over the whole 128-bit range, beyond a Decimal's.
std::string WholeNumberText(UInt128 value);

}  // namespace quorbel
