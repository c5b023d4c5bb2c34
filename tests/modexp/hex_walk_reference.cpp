/*
 * Converts between Decimal and hexadecimal text the long way, through a string of binary digits.
 * One direction halves the number until nothing is left, then looks each group of four bits up in
 * a table; the other spells each hex digit as four bits and adds the powers of two in Decimal
 * arithmetic.
 */
#include "hex_walk_reference.h"

#include "numbers/run_error.h"
#include "support/test_readings.h"

namespace quorbel::testing {
namespace {

constexpr std::string_view kDigitTable = "0123456789ABCDEF";
constexpr std::string_view kGroupTable =
    "*0000*0001*0010*0011*0100*0101*0110*0111*1000*1001*1010*1011*1100*1101*1110*1111*";
constexpr std::string_view kNibbleTable = "0000000100100011010001010110011110001001101010111100110111101111";

}  // namespace

// GCC 12 sees an overlapping copy in the inlined string concatenation and
// insertion in it that cannot happen (GCC bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
std::string WalkedDecToHex(Decimal x) {
  Decimal v = x.Floor();
  if (v.IsNegative()) throw RunError(ErrorNumber::kInvalidArgument);
  const Decimal two = 2;
  std::string bits;
  while (v != Decimal(0)) {
    const Decimal half = (v / two).Floor();
    const Decimal r = v - half * two;
    bits.insert(0, r == Decimal(0) ? "0" : "1");
    v = half;
  }
  // The group loop needs whole groups of four: five bits get three zeros, eight get none. Zero has
  // no bits at all, so its result is the empty text.
  bits.insert(0, (4 - bits.size() % 4) % 4, '0');
  std::string result;
  for (std::size_t start = 1; start + 3 <= bits.size(); start += 4) {
    const std::string group = "*" + bits.substr(start - 1, 4) + "*";
    // Entries start five characters apart. "*1010*" is found at 50, so p is 51 and (51 + 4) / 5 -
    // 1 = 10 picks 'A'.
    const std::size_t p = kGroupTable.find(group) + 1;
    result += kDigitTable[(p + 4) / 5 - 1];
  }
  return result;
}
#pragma GCC diagnostic pop

Decimal WalkedHexToDec(std::string_view text) {
  if (text.size() >= 2 && text[0] == '&' && (text[1] == 'h' || text[1] == 'H')) text.remove_prefix(2);
  if (text.size() > 23) return Decimal();
  std::string bits;
  for (const char c : text) {
    const auto d = static_cast<std::size_t>(LenientTextToDouble(std::string("&h") + c));
    bits += kNibbleTable.substr(4 * d, 4);
  }
  const Decimal twoTo49 = Decimal::FromText("562949953421312");
  Decimal sum = 0;
  const int length = static_cast<int>(bits.size());
  for (int i = 0; i < length; ++i) {
    const double bit = TextToDouble(std::string(1, bits[length - 1 - i]));
    // FromDouble keeps fifteen digits, and 2^49 is the last power of two that short; higher ones
    // are exact only as a product.
    if (i < 50) {
      sum = sum + Decimal::FromDouble(Power(2, i) * bit);
    } else {
      sum = sum + (twoTo49 * Decimal::FromDouble(bit)) * Decimal::FromDouble(Power(2, i - 49));
    }
  }
  return sum;
}

}  // namespace quorbel::testing
