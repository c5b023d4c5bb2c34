#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modexp/mod_arith128.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// The digit table: the upper-case digit of each value 0 to 15.
inline constexpr char kHexDigits[] = "0123456789ABCDEF";

// The value of a text of hexadecimal digits of either case (leading zeros
// allowed, the empty text is 0); std::nullopt when a character is not a digit
// or the value does not fit in 128 bits.
std::optional<UInt128> ParseHexWords(std::string_view text) noexcept;

// Upper-case hexadecimal digits without leading zeros; 0 gives "".
std::string FormatHexWords(UInt128 value);

}  // namespace quorbel
