#include "engine/search_values.h"

#include <cmath>

#include "numbers/run_error.h"

namespace quorbel {

Decimal FloorSquareRoot(const Decimal& N) { return Decimal::FromDouble(std::floor(std::sqrt(N.ToDouble()))); }

void KeepSquareInRange(const Decimal& root, Decimal& square) {
  if (root.Scale() == 0) {
    // A whole root below 2^48 squares within the range; any other overflows.
    if (root.RawCoefficient() < static_cast<UInt128>(kFirstUnsquarableRoot)) square = root * root;
    return;
  }
  try {
    square = root * root;
  } catch (const RunError&) {
    // Beyond the range: the square is for display only and keeps its value.
  }
}

Int128 WholeValue(const Decimal& whole) {
  const auto magnitude = static_cast<Int128>(whole.RawCoefficient());
  return whole.IsNegative() ? -magnitude : magnitude;
}

Decimal WholeDecimal(Int128 value) {
  const bool negative = value < 0;
  return Decimal::FromParts(static_cast<UInt128>(negative ? -value : value), 0, negative);
}

}  // namespace quorbel
