#include "modexp/hex_conversions.h"
#include "modexp/hex_words.h"
#include "numbers/run_error.h"

namespace quorbel {

// Both conversions work on the coefficient directly: a whole Decimal is its
// 96-bit coefficient, which gives the same digits as halving it bit by bit.

std::string DecToHex(Decimal x) {
  const Decimal whole = x.Floor();
  if (whole.IsNegative()) throw RunError(ErrorNumber::kInvalidArgument);
  return FormatHexWords(whole.RawCoefficient());
}

Decimal HexToDec(std::string_view text) {
  if (text.size() >= 2 && text[0] == '&' && (text[1] == 'h' || text[1] == 'H')) text.remove_prefix(2);
  constexpr std::size_t kMaxDigits = 23;  // 92 bits, inside the Decimal range
  if (text.size() > kMaxDigits) return Decimal();
  UInt128 value = 0;
  for (const char c : text) {
    const int digit = HexDigitValue(c);
    value = value << 4 | static_cast<unsigned>(digit < 0 ? 0 : digit);
  }
  return Decimal::FromParts(value, 0, false);
}

}  // namespace quorbel
