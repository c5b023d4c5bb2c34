#include <algorithm>
#include <cmath>
#include <cstdint>

#include "numbers/decimal.h"
#include "numbers/decimal_rounding.h"
#include "numbers/run_error.h"
#include "numbers/wide_uint.h"

namespace quorbel {

using wide::U256;

namespace {

constexpr double kTwoPow53 = 0x1p53;
constexpr double kTwoPow96 = 0x1p96;
// Doubles from 2^96 up to this one still round to 15 digits below 2^96.
constexpr double kBeyondEveryDecimal = 1e29;
// Below this a nonzero Double rounds to 0 at scale 28 (half of 10^-28 is 5e-29).
constexpr double kBelowHalfSmallestIncrement = 1e-29;
// Every nonzero Decimal is at least 10^-28, more than 2^-94.
constexpr double kBelowEveryNonzeroDecimal = 0x1p-94;
constexpr int kLargestExactPow10 = 22;  // 10^22 is the largest power of ten a Double holds exactly
// A mantissa times 10^22 stays below 2^53 * 10^22 < 2^127, within two words.
constexpr int kLargestNarrowPow10 = 22;

// A finite positive Double as mantissa * 2^exponent2 with mantissa below 2^53.
struct BinaryParts {
  std::uint64_t mantissa;
  int exponent2;
};

BinaryParts SplitDouble(double magnitude) noexcept {
  int exponent2 = 0;
  const double fraction = std::frexp(magnitude, &exponent2);
  return {static_cast<std::uint64_t>(std::ldexp(fraction, 53)), exponent2 - 53};
}

// magnitude * 10^power truncated, and whether the part cut off is at least one half.
struct ScaledTruncation {
  UInt128 truncated;
  bool halfOrMore;
};

ScaledTruncation ScaleByPow10(BinaryParts parts, int power) {
  if (power >= 0 && power <= kLargestNarrowPow10 && parts.exponent2 < 0 && parts.exponent2 > -128) {
    const UInt128 scaled = UInt128{parts.mantissa} * wide::Pow10(power);
    const int shift = -parts.exponent2;
    return {scaled >> shift, ((scaled >> (shift - 1)) & 1) != 0};
  }
  if (power >= 0) {
    const U256 scaled = wide::MultiplyPow10(U256(parts.mantissa), power);
    if (parts.exponent2 >= 0) return {wide::ShiftLeft(scaled, parts.exponent2).Low128(), false};
    const int shift = -parts.exponent2;
    return {wide::ShiftRight(scaled, shift).Low128(), wide::TestBit(scaled, shift - 1)};
  }
  const UInt128 numerator = UInt128{parts.mantissa} << (parts.exponent2 > 0 ? parts.exponent2 : 0);
  const UInt128 denominator = wide::Pow10(-power) << (parts.exponent2 < 0 ? -parts.exponent2 : 0);
  const UInt128 remainder = numerator % denominator;
  return {numerator / denominator, 2 * remainder >= denominator};
}

// A binary floating value rounded half away from zero to the given number of
// significant digits, and to no more than 28 decimal places.
Decimal FromBinaryFloat(double value, int significantDigits) {
  if (!std::isfinite(value)) throw RunError(ErrorNumber::kOverflow);
  const bool negative = std::signbit(value);
  const double magnitude = std::fabs(value);
  if (magnitude >= kBeyondEveryDecimal) throw RunError(ErrorNumber::kOverflow);
  if (magnitude < kBelowHalfSmallestIncrement) return Decimal(0);
  const BinaryParts parts = SplitDouble(magnitude);
  const UInt128 lowestFull = wide::Pow10(significantDigits - 1);
  const UInt128 beyondFull = wide::Pow10(significantDigits);
  // 2^e <= magnitude < 2^(e + 1) for e = exponent2 + 52, so e * 1233 / 4096,
  // just below e log10(2), is within two of the decimal exponent.
  const int decimalExponent = ((parts.exponent2 + 52) * 1233) >> 12;
  int power = significantDigits - 1 - decimalExponent;
  if (power > Decimal::kMaxScale) power = Decimal::kMaxScale;
  ScaledTruncation scaled = ScaleByPow10(parts, power);
  // Correct the digit count where the estimate misses.
  while (scaled.truncated >= beyondFull) scaled = ScaleByPow10(parts, --power);
  while (scaled.truncated < lowestFull && power < Decimal::kMaxScale) scaled = ScaleByPow10(parts, ++power);
  const UInt128 rounded = scaled.truncated + (scaled.halfOrMore ? 1 : 0);
  if (power >= 0) return WithoutTrailingZeros(rounded, power, negative);
  return Decimal::FromParts(rounded * wide::Pow10(-power), 0, negative);
}

// The magnitude c / 10^scale against a positive finite Double, exactly.
std::partial_ordering CompareWithPositiveDouble(UInt128 coefficient, int scale, double magnitude) noexcept {
  if (magnitude >= kTwoPow96) return std::partial_ordering::less;
  if (magnitude < kBelowEveryNonzeroDecimal) {
    return coefficient == 0 ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  const BinaryParts parts = SplitDouble(magnitude);
  U256 left(coefficient);
  U256 right(parts.mantissa);
  if (parts.exponent2 < 0) {
    left = wide::ShiftLeft(left, -parts.exponent2);
  } else {
    right = wide::ShiftLeft(right, parts.exponent2);
  }
  return left <=> wide::MultiplyPow10(right, scale);
}

}  // namespace

Decimal Decimal::FromDouble(double value) {
  constexpr int kDoubleDigits = 15;
  const double magnitude = std::fabs(value);
  if (magnitude < kTwoPow53 && magnitude == std::floor(magnitude)) {
    const auto whole = static_cast<std::uint64_t>(magnitude);
    if (whole < wide::Pow10(kDoubleDigits)) return Decimal(whole, 0, std::signbit(value));
  }
  return FromBinaryFloat(value, kDoubleDigits);
}

Decimal Decimal::FromSingle(float value) {
  constexpr int kSingleDigits = 7;
  return FromBinaryFloat(static_cast<double>(value), kSingleDigits);
}

double Decimal::ToDouble() const noexcept {
  const double sign = negative_ ? -1.0 : 1.0;
  if (scale_ == 0) return sign * static_cast<double>(coefficient_);
  if (coefficient_ < (UInt128{1} << 53) && scale_ <= kLargestExactPow10) {
    return sign *
           (static_cast<double>(static_cast<std::uint64_t>(coefficient_)) / static_cast<double>(wide::Pow10(scale_)));
  }
  // Enough quotient bits for an exact rounding: at least 66 of them.
  const UInt128 unit = wide::Pow10(scale_);
  const int shift = std::max(0, 66 + BitLength(unit) - BitLength(coefficient_));
  U256 numerator = wide::ShiftLeft(U256(coefficient_), shift);
  const UInt128 remainder = wide::DivideInPlace(numerator, unit);
  return sign * wide::ToNearestDouble(numerator.Low128(), remainder != 0, -shift);
}

std::partial_ordering operator<=>(const Decimal& a, double b) noexcept {
  if (std::isnan(b)) return std::partial_ordering::unordered;
  const bool aNegative = a.IsNegative();
  if (b == 0) {
    if (a.IsZero()) return std::partial_ordering::equivalent;
    return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
  }
  if (aNegative != (b < 0)) return aNegative ? std::partial_ordering::less : std::partial_ordering::greater;
  const std::partial_ordering magnitude = CompareWithPositiveDouble(a.coefficient_, a.scale_, std::fabs(b));
  return aNegative ? 0 <=> magnitude : magnitude;
}

bool operator==(const Decimal& a, double b) noexcept { return (a <=> b) == 0; }

double Power(double base, double exponent) {
  if (base < 0 && exponent != std::trunc(exponent)) throw RunError(ErrorNumber::kInvalidArgument);
  const double result = std::pow(base, exponent);
  if (std::isinf(result) && std::isfinite(base) && std::isfinite(exponent)) {
    throw RunError(ErrorNumber::kOverflow);
  }
  return result;
}

std::int32_t DoubleToInt32(double value) {
  if (std::isnan(value)) throw RunError(ErrorNumber::kOverflow);
  double whole = std::floor(value);
  const double rest = value - whole;  // exact: both lie within one unit
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0)) whole += 1;
  if (whole < -2147483648.0 || whole > 2147483647.0) throw RunError(ErrorNumber::kOverflow);
  return static_cast<std::int32_t>(whole);
}

}  // namespace quorbel
