#pragma once

#include <cstdint>
#include <string_view>

#include "numbers/decimal.h"

// Readings that src/numbers defines for the tests alone, declared here so
// that its headers offer them to no other part of the program.
namespace quorbel {

// Rounded half to even to a 32-bit signed integer; RunError(Overflow) out of range.
std::int32_t ToInt32(const Decimal& value);

// The lenient reading: the number at the start of the text after its leading
// blanks, as far as it reads, 0 if there is none; RunError(Overflow) beyond the
// Double range.
double LenientTextToDouble(std::string_view text);

}  // namespace quorbel
