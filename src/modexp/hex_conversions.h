#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "modexp/byte_string.h"
#include "numbers/decimal.h"

namespace quorbel {

// The upper-case hexadecimal digits that halving floor(x) bit by bit writes,
// no leading zeros; 0 gives "". They are those of floor(x) up to
// (2^96 - 1) / 5 and differ above it where a half rounds up.
// RunError(InvalidArgument) for a negative x, which halving never brings to
// 0; RunError(Overflow) for 2^96 - 1, whose rounded half doubled is beyond
// the range.
std::string DecToHex(Decimal x);
// The value of up to 23 hexadecimal digits after an optional "&h"/"&H"; a
// character that is not a digit counts as 0; more than 23 characters give the
// empty value.
Decimal HexToDec(std::string_view text);
// A zero byte, then one byte per pair of digits (an odd length gets a leading
// "0"); std::nullopt when a character is not a hexadecimal digit.
std::optional<ByteString> HexToBytes(std::string_view text);
// Two upper-case digits per byte, leading zeros included.
std::string BytesToHex(const ByteString& bytes);

}  // namespace quorbel
