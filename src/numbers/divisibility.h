#pragma once

#include "numbers/decimal.h"

namespace quorbel {

// The fraction of the Decimal quotient p / q: 0 exactly when q divides p.
Decimal QuotientFraction(const Decimal& p, const Decimal& q);
// a - |b| * floor(a / |b|); replaces b by |b| first.
Decimal ModAbs(const Decimal& a, Decimal& b);
// Greatest common divisor by Euclid's algorithm; the empty value when either
// operand is 0.
Decimal Gcd(const Decimal& x, const Decimal& y);

}  // namespace quorbel
