#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

#include "numbers/whole_numbers.h"

namespace quorbel {

// A decimal number: a 96-bit unsigned coefficient, a sign and a scale 0..28,
// worth +-coefficient / 10^scale. Every whole number of the program is carried
// in one. Integer arithmetic is exact while it fits; a result whose digits do
// not fit is rounded half to even to the largest scale that holds it; a result
// beyond +-(2^96 - 1) raises RunError(Overflow).
//
// A default-constructed Decimal is the empty value (a variable never
// assigned): it reads as 0 in arithmetic and comparisons, its text is "", and
// any operation on it gives an ordinary (non-empty) Decimal.
class Decimal {
 public:
  static constexpr int kMaxScale = 28;

  constexpr Decimal() noexcept = default;                                   // the empty value
  Decimal(int value) noexcept : Decimal(static_cast<long long>(value)) {}   // NOLINT: implicit, as integers mix freely
  Decimal(long value) noexcept : Decimal(static_cast<long long>(value)) {}  // NOLINT
  Decimal(long long value) noexcept                                         // NOLINT
      : Decimal(Magnitude(value), 0, value < 0) {}
  Decimal(unsigned value) noexcept : Decimal(static_cast<unsigned long long>(value)) {}       // NOLINT
  Decimal(unsigned long value) noexcept : Decimal(static_cast<unsigned long long>(value)) {}  // NOLINT
  Decimal(unsigned long long value) noexcept : Decimal(UInt128{value}, 0, false) {}           // NOLINT

  // Built from parts; RunError(Overflow) when the coefficient exceeds 96 bits
  // or the scale lies outside 0..28.
  static Decimal FromParts(UInt128 coefficient, int scale, bool negative) {
    if (coefficient >> 96 != 0 || static_cast<unsigned>(scale) > kMaxScale) ThrowOverflow();
    return Decimal(coefficient, scale, negative);
  }
  // A Double rounded half away from zero to 15 significant digits and to at
  // most 28 places, at the smallest scale that holds the result (1.76 has
  // scale 2), so whole numbers below 10^15 such as 2^49 convert exactly;
  // RunError(Overflow) when the rounded value lies beyond the range, and for
  // NaN and infinities.
  static Decimal FromDouble(double value);
  // A Single rounded the same way to 7 significant digits.
  static Decimal FromSingle(float value);
  // Strict reading of a decimal number: optional blanks around it, an optional
  // sign, digits with at most one decimal point, and an optional exponent
  // ("1e3", "1.5E-2"); anything else, the empty text and "&h" hexadecimal
  // included, raises RunError(TypeMismatch). The scale is the number of places
  // written less the exponent ("1.50" keeps scale 2), rounded half to even
  // where it exceeds 28 or the digits do not fit; beyond the range:
  // RunError(Overflow).
  static Decimal FromText(std::string_view text);

  bool IsEmpty() const noexcept { return empty_; }
  bool IsZero() const noexcept { return coefficient_ == 0; }
  bool IsNegative() const noexcept { return negative_; }
  bool IsWhole() const noexcept;  // no fractional part
  UInt128 RawCoefficient() const noexcept { return coefficient_; }
  int Scale() const noexcept { return scale_; }

  // Operands at one scale are added, and coefficients below 2^64 multiplied,
  // in line; the rest, and any result that does not fit, go out of line.
  friend Decimal operator+(const Decimal& a, const Decimal& b) { return AddSigned(a, b, b.negative_); }
  friend Decimal operator-(const Decimal& a, const Decimal& b) { return AddSigned(a, b, !b.negative_); }
  friend Decimal operator*(const Decimal& a, const Decimal& b) {
    const int scale = a.scale_ + b.scale_;
    if (HighWord(a.coefficient_) == 0 && HighWord(b.coefficient_) == 0 && scale <= kMaxScale) {
      const UInt128 product = a.coefficient_ * b.coefficient_;
      if (product < kCoefficientLimit) return Decimal(product, scale, a.negative_ != b.negative_);
    }
    return MultiplyRounded(a, b);
  }
  // The quotient rounded half to even at the largest scale <= 28 whose
  // coefficient fits 96 bits (28 to 29 significant digits), never cut to an
  // integer, then given at the smallest scale that holds it: 10 / 2 is 5 at
  // scale 0, 1 / 2 is 0.5. For whole operands below 10^28 its floor is the
  // exact integer quotient, and it is whole exactly when the division is
  // exact. By zero: RunError(DivisionByZero); beyond the range: RunError(Overflow).
  friend Decimal operator/(const Decimal& a, const Decimal& b);
  Decimal operator-() const noexcept;
  Decimal& operator+=(const Decimal& b) { return *this = *this + b; }
  Decimal& operator-=(const Decimal& b) { return *this = *this - b; }
  Decimal& operator*=(const Decimal& b) { return *this = *this * b; }
  Decimal& operator/=(const Decimal& b) { return *this = *this / b; }

  // Numeric comparison; the empty value counts as 0, and 0 equals -0.
  friend bool operator==(const Decimal& a, const Decimal& b) noexcept { return (a <=> b) == 0; }
  friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) noexcept {
    // A zero is never negative, so differing signs alone decide.
    if (a.negative_ != b.negative_) return a.negative_ ? std::strong_ordering::less : std::strong_ordering::greater;
    const std::strong_ordering magnitude = a.scale_ == b.scale_
                                               ? a.coefficient_ <=> b.coefficient_
                                               : CompareAligned(a.coefficient_, a.scale_, b.coefficient_, b.scale_);
    return a.negative_ ? 0 <=> magnitude : magnitude;
  }
  // Exact numeric comparison with a Double: a Double beyond the Decimal range
  // is beyond every Decimal; NaN is unordered.
  friend bool operator==(const Decimal& a, double b) noexcept;
  friend std::partial_ordering operator<=>(const Decimal& a, double b) noexcept;
  // Exact comparison with any integer type (without these an integer would
  // be compared as a Double).
  template <std::integral Integer>
  friend bool operator==(const Decimal& a, Integer b) noexcept {
    return a == FromInteger(b);
  }
  template <std::integral Integer>
  friend std::strong_ordering operator<=>(const Decimal& a, Integer b) noexcept {
    return a <=> FromInteger(b);
  }

  Decimal Floor() const;  // toward minus infinity: -3.5 gives -4; scale 0
  Decimal Abs() const noexcept { return Decimal(coefficient_, scale_, false); }

  double ToDouble() const noexcept;  // the nearest Double

  // Plain text: the digits, "-" before a negative, no blanks, no exponent;
  // the scale's digits after a point. The empty value gives "".
  std::string ToText() const;
  // One blank before a non-negative number, "-" before a negative one; the
  // empty value gives " 0", as it reads as 0.
  std::string ToPaddedText() const;

 private:
  // Unchecked: the coefficient is below 2^96 and the scale in 0..28. A zero is
  // never negative.
  constexpr Decimal(UInt128 coefficient, int scale, bool negative) noexcept
      : coefficient_(coefficient),
        scale_(static_cast<std::uint8_t>(scale)),
        negative_(negative && coefficient != 0),
        empty_(false) {}
  [[noreturn]] static void ThrowOverflow();
  // a + b with b's sign given: at one scale the magnitudes are added or
  // subtracted in place, unless the sum needs rounding.
  static Decimal AddSigned(const Decimal& a, const Decimal& b, bool bNegative) {
    if (a.scale_ == b.scale_) {
      if (a.negative_ != bNegative) {
        return a.coefficient_ >= b.coefficient_ ? Decimal(a.coefficient_ - b.coefficient_, a.scale_, a.negative_)
                                                : Decimal(b.coefficient_ - a.coefficient_, a.scale_, bNegative);
      }
      const UInt128 sum = a.coefficient_ + b.coefficient_;  // below 2^97
      if (sum < kCoefficientLimit) return Decimal(sum, a.scale_, a.negative_);
    }
    return AddAligned(a, b, bNegative);
  }
  static Decimal AddAligned(const Decimal& a, const Decimal& b, bool bNegative);
  static Decimal MultiplyRounded(const Decimal& a, const Decimal& b);
  static std::strong_ordering CompareAligned(UInt128 a, int aScale, UInt128 b, int bScale) noexcept;
  static constexpr UInt128 Magnitude(long long value) noexcept {
    const auto bits = static_cast<unsigned long long>(value);
    return value < 0 ? UInt128{0ULL - bits} : UInt128{bits};
  }
  template <std::integral Integer>
  static Decimal FromInteger(Integer value) noexcept {
    if constexpr (std::signed_integral<Integer>) {
      return Decimal(static_cast<long long>(value));
    } else {
      return Decimal(static_cast<unsigned long long>(value));
    }
  }

  UInt128 coefficient_ = 0;
  std::uint8_t scale_ = 0;
  bool negative_ = false;
  bool empty_ = true;
};

// Double-precision helpers the program computes with.
// RunError(InvalidArgument) for a negative base with a fractional exponent (so
// the square root of a negative number fails); RunError(Overflow) when finite
// operands give an infinite result (0 to a negative power included).
double Power(double base, double exponent);
// Rounds a Double half to even to a 32-bit signed integer; RunError(Overflow) out of range.
std::int32_t DoubleToInt32(double value);

// Readings of text as numbers.
// Blanks are spaces and tabs. A number is an optional sign, digits with at most
// one point and an optional exponent, or "&h"/"&H" and hexadecimal digits
// (read as an unsigned value). Commas, other characters and the empty text are
// not numbers. Doubles are the nearest to the exact value.
//
// True exactly when TextToDouble returns a value.
bool IsNumericText(std::string_view text);
// The strict reading: a number with blanks around it; RunError(TypeMismatch)
// on anything else, RunError(Overflow) beyond the Double range (a number too
// small for a Double reads as 0).
double TextToDouble(std::string_view text);

}  // namespace quorbel
