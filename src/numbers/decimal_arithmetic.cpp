#include <algorithm>

#include "numbers/decimal.h"
#include "numbers/decimal_rounding.h"
#include "numbers/run_error.h"
#include "numbers/wide_uint.h"

namespace quorbel {

using wide::U256;

namespace {

constexpr UInt128 kLimit = kCoefficientLimit;

}  // namespace

// a + b for operands at different scales, or whose sum needs rounding: both
// are brought to the larger scale on 256 bits.
Decimal Decimal::AddAligned(const Decimal& a, const Decimal& b, bool bNegative) {
  const int scale = std::max(a.scale_, b.scale_);
  const U256 aAligned = wide::MultiplyPow10(U256(a.coefficient_), scale - a.scale_);
  const U256 bAligned = wide::MultiplyPow10(U256(b.coefficient_), scale - b.scale_);
  if (a.negative_ == bNegative) return RoundToDecimal(wide::Add(aAligned, bAligned), scale, a.negative_);
  if (aAligned >= bAligned) return RoundToDecimal(wide::Subtract(aAligned, bAligned), scale, a.negative_);
  return RoundToDecimal(wide::Subtract(bAligned, aAligned), scale, bNegative);
}

// a * b when the product of the coefficients is beyond 2^96 or their scales
// beyond 28 together: rounded on 128 bits when the product fits them, else on 256.
Decimal Decimal::MultiplyRounded(const Decimal& a, const Decimal& b) {
  const bool negative = a.negative_ != b.negative_;
  const int scale = a.scale_ + b.scale_;
  if (BitLength(a.coefficient_) + BitLength(b.coefficient_) <= 128 && scale <= kLargestNarrowScale) {
    return RoundNarrowToDecimal(a.coefficient_ * b.coefficient_, scale, negative);
  }
  return RoundToDecimal(wide::Multiply(a.coefficient_, b.coefficient_), scale, negative);
}

// The quotient a / b = (ca / cb) * 10^(sb - sa). Its coefficient at scale s is
// ca * 10^t / cb with t = s + sb - sa; the largest t that can fit is tried
// first, rounded half to even, and lowered until the coefficient fits.
Decimal operator/(const Decimal& a, const Decimal& b) {
  if (b.IsZero()) throw RunError(ErrorNumber::kDivisionByZero);
  const bool negative = a.negative_ != b.negative_;
  if (a.IsZero()) return Decimal(0);
  if (a.scale_ == b.scale_ && a.coefficient_ % b.coefficient_ == 0) {
    return Decimal(a.coefficient_ / b.coefficient_, 0, negative);
  }
  const int exponent = b.scale_ - a.scale_;
  const int aDigits = wide::DigitCount(a.coefficient_);
  const int bDigits = wide::DigitCount(b.coefficient_);
  // Beyond 29 + b_digits - a_digits the quotient is at least 10^29 > 2^96.
  const int lowestPower = std::max(0, exponent);
  for (int power = std::min(Decimal::kMaxScale + exponent, 29 + bDigits - aDigits); power >= lowestPower; --power) {
    U256 numerator = wide::MultiplyPow10(U256(a.coefficient_), power);
    const UInt128 remainder = wide::DivideInPlace(numerator, b.coefficient_);
    UInt128 quotient = numerator.Low128();  // below 10^30
    if (2 * remainder > b.coefficient_ || (2 * remainder == b.coefficient_ && (quotient & 1) != 0)) {
      ++quotient;
    }
    if (quotient < kLimit) return WithoutTrailingZeros(quotient, power - exponent, negative);
  }
  throw RunError(ErrorNumber::kOverflow);
}

}  // namespace quorbel
