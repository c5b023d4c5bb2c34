#include "primality/witness.h"

namespace quorbel {

Decimal WitnessFromDraw(const Decimal& n, const Decimal& d, float r) {
  const Decimal a = ((n - 1) * Decimal::FromSingle(r)).Floor().Abs() + 1;
  const double square = Power(a.ToDouble(), 2);
  if (n > Decimal(2147483648LL) && d > square) return Decimal::FromDouble(square);
  return a;
}

}  // namespace quorbel
