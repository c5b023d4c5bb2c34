/*
 * Splits a Decimal's unsigned coefficient by 10^scale to test for, floor or round to a whole
 * number, handling the sign apart, and compares magnitudes across scales.
 */
#include "numbers/decimal.h"

#include "numbers/run_error.h"
#include "numbers/wide_uint.h"

namespace quorbel {

void Decimal::ThrowOverflow() { throw RunError(ErrorNumber::kOverflow); }

bool Decimal::IsWhole() const noexcept { return scale_ == 0 || coefficient_ % wide::Pow10(scale_) == 0; }

// The constructor drops the sign of a zero, so negating 0 leaves it non-negative.
Decimal Decimal::operator-() const noexcept { return Decimal(coefficient_, scale_, !negative_); }

Decimal Decimal::Floor() const {
  if (scale_ == 0) return Decimal(coefficient_, 0, negative_);
  const UInt128 unit = wide::Pow10(scale_);
  UInt128 whole = coefficient_ / unit;
  // Division truncates the magnitude, so a negative with a fraction needs one more: -3.5 is 35 /
  // 10, whole 3, and becomes -4.
  if (negative_ && whole * unit != coefficient_) ++whole;
  return Decimal(whole, 0, negative_);
}

// Compares magnitudes given at different scales by bringing both to the larger one.
std::strong_ordering Decimal::CompareAligned(UInt128 a, int aScale, UInt128 b, int bScale) noexcept {
  // A 96-bit coefficient times up to 10^28 can pass 128 bits, hence U256.
  if (aScale < bScale) return wide::MultiplyPow10(wide::U256(a), bScale - aScale) <=> wide::U256(b);
  return wide::U256(a) <=> wide::MultiplyPow10(wide::U256(b), aScale - bScale);
}

// Declared in tests/support/test_readings.h: only the tests read a Decimal
// as a 32-bit integer.
std::int32_t ToInt32(const Decimal& value) {
  const UInt128 unit = wide::Pow10(value.Scale());
  UInt128 whole = value.RawCoefficient() / unit;
  const UInt128 rest = value.RawCoefficient() - whole * unit;
  // Half to even: 2.5 gives 2, 3.5 gives 4.
  if (2 * rest > unit || (2 * rest == unit && (whole & 1) != 0)) ++whole;
  const UInt128 limit = value.IsNegative() ? UInt128{1} << 31 : (UInt128{1} << 31) - 1;
  if (whole > limit) throw RunError(ErrorNumber::kOverflow);
  // In 64 bits the magnitude 2^31 can be negated without overflow.
  const auto magnitude = static_cast<std::int64_t>(whole);
  return static_cast<std::int32_t>(value.IsNegative() ? -magnitude : magnitude);
}

}  // namespace quorbel
