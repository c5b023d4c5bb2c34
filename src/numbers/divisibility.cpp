/*
 * Derives divisibility and greatest common divisors from floored Decimal quotients. Gcd sends
 * non-negative whole operands below 10^28 to integer arithmetic and everything else to GcdBySteps,
 * which applies ModAbs to the two values in turn. An empty operand counts as 0 in the quotient and
 * in the steps.
 */
#include "numbers/divisibility.h"

#include <cstdint>

#include "numbers/whole_gcd.h"
#include "numbers/wide_uint.h"

namespace quorbel {

namespace {

// Below 10^28 the Decimal quotients of whole numbers are exact enough that
// Euclid's steps on them are those on the integers.
bool IsSmallWhole(const Decimal& value) noexcept { return value.Scale() == 0 && value.RawCoefficient() < kTenPow28; }

Decimal AsDecimal(const Decimal& value) { return value.IsEmpty() ? Decimal(0) : value; }

}  // namespace

Decimal QuotientFraction(const Decimal& p, const Decimal& q) {
  const Decimal quotient = AsDecimal(p) / AsDecimal(q);
  return quotient - quotient.Floor();
}

Decimal ModAbs(const Decimal& a, Decimal& b) {
  b = b.Abs();
  // Flooring keeps the remainder non-negative for a negative a: -7 and 3 give a floor of -3 and a
  // result of 2.
  return a - b * (a / b).Floor();
}

Decimal GcdBySteps(const Decimal& x, const Decimal& y) {
  Decimal a;
  Decimal b;
  if (x > y) {
    a = AsDecimal(x);
    b = AsDecimal(y);
  } else {
    a = AsDecimal(y);
    b = AsDecimal(x);
  }
  if (a == 0 || b == 0) return Decimal();
  // From 18 and 12, a becomes 6, then b becomes 0, and the next pass returns 6. The zero tests
  // come first so that ModAbs is not given a zero divisor.
  for (;;) {
    while (a > b) {
      if (b == 0) return a;
      a = ModAbs(a, b);
    }
    while (b > a) {
      if (a == 0) return b;
      b = ModAbs(b, a);
    }
    if (a == b) return b;
  }
}

Decimal Gcd(const Decimal& x, const Decimal& y) {
  if (!IsSmallWhole(x) || !IsSmallWhole(y) || x.IsNegative() || y.IsNegative()) return GcdBySteps(x, y);
  const UInt128 xValue = x.RawCoefficient();
  const UInt128 yValue = y.RawCoefficient();
  const UInt128 larger = xValue > yValue ? xValue : yValue;
  const UInt128 smaller = xValue > yValue ? yValue : xValue;
  // WholeGcd requires nonzero values, so a zero operand has to leave before it.
  if (smaller == 0) return Decimal();
  if (larger == smaller) return Decimal::FromParts(smaller, 0, false);
  return Decimal::FromParts(wide::WholeGcd(larger, smaller), 0, false);
}

}  // namespace quorbel
