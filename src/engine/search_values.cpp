#include "engine/search_values.h"

#include <cmath>

#include "numbers/run_error.h"

namespace quorbel {

Decimal FloorSquareRoot(const Decimal& N) { return Decimal::FromDouble(std::floor(std::sqrt(N.ToDouble()))); }

void KeepFractionSquareInRange(const Decimal& root, Decimal& square) {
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

}  // namespace quorbel
