#include "modexp/hex_conversions.h"
#include "modexp/hex_words.h"
#include "numbers/run_error.h"

namespace quorbel {

// Both conversions work on the coefficient directly: a whole Decimal is its
// 96-bit coefficient, which gives the same digits as halving it bit by bit,
// save for the halvings of values above (2^96 - 1) / 5.

namespace {

// The value whose digits the halving steps write for a whole v. The half of
// an odd value above (2^96 - 1) / 5 cannot keep its fraction 0.5 and rounds
// half to even; where it rounds up (values of 3 mod 4) the remainder
// v - 2 floor(v / 2) is -1, written as the bit 1, and the halving goes on
// from (v + 1) / 2. Below that bound every halving is exact. For the largest
// Decimal the rounded half times 2 is beyond the range.
UInt128 HalvedDigitsValue(UInt128 v) {
  if (v == kLargestCoefficient) throw RunError(ErrorNumber::kOverflow);
  UInt128 lowBits = 0;
  int written = 0;
  for (; v > kLargestCoefficient / 5; ++written) {
    lowBits |= (v & 1) << written;
    v = (v & 3) == 3 ? (v >> 1) + 1 : v >> 1;
  }
  return v << written | lowBits;
}

}  // namespace

std::string DecToHex(Decimal x) {
  const Decimal whole = x.Floor();
  if (whole.IsNegative()) throw RunError(ErrorNumber::kInvalidArgument);
  return FormatHexWords(HalvedDigitsValue(whole.RawCoefficient()));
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
