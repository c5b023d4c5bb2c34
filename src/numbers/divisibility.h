#pragma once

#include "numbers/decimal.h"
#include "numbers/whole_gcd.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// The fraction of the Decimal quotient p / q: 0 exactly when q divides p.
// RunError(DivisionByZero) when q is 0.
Decimal QuotientFraction(const Decimal& p, const Decimal& q);
// Whether QuotientFraction(p, q) == 0, with the same answer (and the same
// error for q == 0) for every input; whole operands below 10^28 take a fast
// path through the integer remainder, since below 10^28 the Decimal quotient
// of two whole numbers is exact enough that its fraction is 0 exactly when
// the division is.
inline bool IsDivisible(const Decimal& p, const Decimal& q) {
  const UInt128 dividend = p.RawCoefficient();
  const UInt128 divisor = q.RawCoefficient();
  if (p.Scale() != 0 || q.Scale() != 0 || dividend >= kTenPow28 || divisor >= kTenPow28 || divisor == 0) {
    return QuotientFraction(p, q) == 0;
  }
  if (HighWord(divisor) == 0) return wide::Remainder(dividend, LowWord(divisor)) == 0;
  return dividend % divisor == 0;
}
// a - |b| * floor(a / |b|); replaces b by |b| first.
Decimal ModAbs(const Decimal& a, Decimal& b);
// Greatest common divisor by Euclid's algorithm; the empty value when either
// operand is 0. Equal operands come back as they are (Gcd(-5, -5) is -5).
// Non-negative whole operands below 10^28 take a fast path on 128 and 64 bits
// with the same result as GcdBySteps.
Decimal Gcd(const Decimal& x, const Decimal& y);
// Gcd by its steps with ModAbs on Decimal copies, for every operand.
Decimal GcdBySteps(const Decimal& x, const Decimal& y);

}  // namespace quorbel
