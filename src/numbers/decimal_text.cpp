#include <string>

#include "numbers/decimal.h"
#include "numbers/decimal_rounding.h"
#include "numbers/number_text.h"
#include "numbers/run_error.h"
#include "numbers/wide_uint.h"

namespace quorbel {

using wide::u128;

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
  u128 kept = 0;
  long long dropped = 0;
  bool dropped_nonzero = false;
};

SignificantDigits ReadSignificantDigits(std::string_view integer_digits, std::string_view fraction_digits) {
  SignificantDigits digits;
  int kept_count = 0;
  for (const std::string_view part : {integer_digits, fraction_digits}) {
    for (const char c : part) {
      const int digit = c - '0';
      if (kept_count == 0 && digit == 0) continue;
      if (kept_count < kKeptDigits) {
        digits.kept = digits.kept * 10 + static_cast<u128>(digit);
        ++kept_count;
      } else {
        digits.dropped_nonzero |= digit != 0;
        ++digits.dropped;
      }
    }
  }
  return digits;
}

// The decimal digits of a coefficient, without leading zeros.
std::string DigitsOf(u128 value) {
  constexpr int kPieceDigits = 19;
  if (value >> 64 == 0) return std::to_string(static_cast<std::uint64_t>(value));
  const u128 piece = wide::Pow10(kPieceDigits);
  const std::string low = std::to_string(static_cast<std::uint64_t>(value % piece));
  return DigitsOf(value / piece) + std::string(kPieceDigits - low.size(), '0') + low;
}

}  // namespace

Decimal Decimal::FromText(std::string_view text) {
  const std::string_view trimmed = number_text::TrimBlanks(text);
  const number_text::ScannedNumber number = number_text::ScanNumber(trimmed, 0);
  if (number.kind != number_text::ScannedNumber::Kind::Decimal || number.end != trimmed.size()) {
    throw RunError(ErrorNumber::TypeMismatch);
  }
  const SignificantDigits digits = ReadSignificantDigits(number.integer_digits, number.fraction_digits);
  // The value is kept * 10^power.
  long long power = number.exponent - static_cast<long long>(number.fraction_digits.size()) + digits.dropped;
  if (digits.kept == 0) {
    const long long scale = power < 0 ? -power : 0;
    return Decimal(0, scale < kMaxScale ? static_cast<int>(scale) : kMaxScale, false);
  }
  if (power > kExponentLimit) throw RunError(ErrorNumber::Overflow);
  if (power < -kExponentLimit) return Decimal(0, kMaxScale, number.negative);
  if (power >= 0) {
    if (wide::DigitCount(digits.kept) + power > 29) throw RunError(ErrorNumber::Overflow);
    return RoundToDecimal(wide::MultiplyPow10(wide::U256(digits.kept), static_cast<int>(power)), 0,
                          number.negative);
  }
  return RoundToDecimal(wide::U256(digits.kept), static_cast<int>(-power), number.negative,
                        digits.dropped_nonzero);
}

std::string Decimal::ToText() const {
  if (empty_) return "";
  const std::string digits = DigitsOf(coefficient_);
  std::string text = IsNegative() ? "-" : "";
  const auto digit_count = static_cast<int>(digits.size());
  if (scale_ == 0) return text + digits;
  if (digit_count <= scale_) {
    return text + "0." + std::string(static_cast<std::size_t>(scale_ - digit_count), '0') + digits;
  }
  const auto point = static_cast<std::size_t>(digit_count - scale_);
  return text + digits.substr(0, point) + "." + digits.substr(point);
}

std::string Decimal::ToPaddedText() const {
  if (IsNegative()) return ToText();
  return " " + (empty_ ? std::string("0") : ToText());
}

}  // namespace quorbel
