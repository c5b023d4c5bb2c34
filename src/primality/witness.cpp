#include "primality/witness.h"

namespace quorbel {

Decimal WitnessFromDraw(const Decimal& n, const Decimal& d, float r) {
  const Decimal a = ((n - 1) * Decimal::FromSingle(r)).Floor().Abs() + 1;
  const double aDouble = a.ToDouble();
  // From 2^49 on the square is beyond 2^97 and every Decimal d: not taken.
  if (aDouble >= 0x1p49) return a;
  const double square = Power(aDouble, 2);
  if (n > Decimal(2147483648LL) && d > square) return Decimal::FromDouble(square);
  return a;
}

}  // namespace quorbel
