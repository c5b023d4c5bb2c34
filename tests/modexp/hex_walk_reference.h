#pragma once

#include <string>
#include <string_view>

#include "numbers/decimal.h"

namespace quorbel::testing {

// DecToHex and HexToDec step by step: through the bit text, the group table,
// the nibble table and Decimal arithmetic, as the reference for the program's
// direct conversions.
std::string WalkedDecToHex(Decimal x);
Decimal WalkedHexToDec(std::string_view text);

}  // namespace quorbel::testing
