#include <string>

#include "numbers/decimal.h"
#include "numbers/decimal_rounding.h"
#include "numbers/number_text.h"
#include "numbers/run_error.h"
#include "numbers/whole_number_text.h"
#include "numbers/wide_uint.h"

namespace quorbel {

namespace {

// Digits read into the coefficient: more than a Decimal holds, so that
// everything past them lies below the rounding digit.
constexpr int kKeptDigits = 38;
// A decimal exponent beyond which every value overflows or rounds to 0.
constexpr long long kExponentLimit = 1000;

// The digits of the integer and fraction parts as one run, leading zeros
// skipped: the first kKeptDigits of them, how many more there are and
// whether any of those is not zero.
struct SignificantDigits {
  UInt128 kept = 0;
  long long dropped = 0;
  bool droppedNonzero = false;
};

SignificantDigits ReadSignificantDigits(std::string_view integerDigits, std::string_view fractionDigits) {
  SignificantDigits digits;
  int keptCount = 0;
  for (const std::string_view part : {integerDigits, fractionDigits}) {
    for (const char c : part) {
      const int digit = c - '0';
      if (keptCount == 0 && digit == 0) continue;
      if (keptCount < kKeptDigits) {
        digits.kept = digits.kept * 10 + static_cast<UInt128>(digit);
        ++keptCount;
      } else {
        digits.droppedNonzero |= digit != 0;
        ++digits.dropped;
      }
    }
  }
  return digits;
}

// The plain text of a value, after a sign character when lead is not '\0'.
std::string Format(UInt128 coefficient, int scale, char lead) {
  char buffer[64];  // 29 digits or "0." and 28 places
  char* const end = buffer + sizeof buffer;
  char* const begin = WriteDigitsBackwards(coefficient, end, scale + 1);
  std::string text;
  text.reserve(static_cast<std::size_t>(end - begin) + 2);
  if (lead != '\0') text += lead;
  text.append(begin, end - scale);
  if (scale > 0) {
    text += '.';
    text.append(end - scale, end);
  }
  return text;
}

}  // namespace

Decimal Decimal::FromText(std::string_view text) {
  const std::string_view trimmed = number_text::TrimBlanks(text);
  const number_text::ScannedNumber number = number_text::ScanNumber(trimmed, 0);
  if (number.kind != number_text::ScannedNumber::Kind::kDecimal || number.end != trimmed.size()) {
    throw RunError(ErrorNumber::kTypeMismatch);
  }
  const SignificantDigits digits = ReadSignificantDigits(number.integerDigits, number.fractionDigits);
  // The value is kept * 10^power.
  const long long power = number.exponent - static_cast<long long>(number.fractionDigits.size()) + digits.dropped;
  if (digits.kept == 0) {
    const long long scale = power < 0 ? -power : 0;
    return Decimal(0, scale < kMaxScale ? static_cast<int>(scale) : kMaxScale, false);
  }
  if (power > kExponentLimit) throw RunError(ErrorNumber::kOverflow);
  if (power < -kExponentLimit) return Decimal(0, kMaxScale, number.negative);
  if (power >= 0) {
    if (wide::DigitCount(digits.kept) + power > 29) throw RunError(ErrorNumber::kOverflow);
    return RoundToDecimal(wide::MultiplyPow10(wide::U256(digits.kept), static_cast<int>(power)), 0, number.negative);
  }
  return RoundToDecimal(wide::U256(digits.kept), static_cast<int>(-power), number.negative, digits.droppedNonzero);
}

std::string Decimal::ToText() const {
  if (empty_) return "";
  return Format(coefficient_, scale_, IsNegative() ? '-' : '\0');
}

// The empty value reads as 0 here, as a number.
std::string Decimal::ToPaddedText() const { return Format(coefficient_, scale_, IsNegative() ? '-' : ' '); }

}  // namespace quorbel
