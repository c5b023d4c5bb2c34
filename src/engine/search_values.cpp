#include "engine/search_values.h"

#include <cmath>

#include "numbers/run_error.h"

namespace quorbel {

namespace {

// 2^48: its square is 2^96, one more than the largest Decimal.
const Decimal kFirstRootBeyondRange = Decimal(1LL << 48);

}  // namespace

Decimal FloorSquareRoot(const Decimal& N) {
  return Decimal::FromDouble(std::floor(std::sqrt(N.ToDouble())));
}

void KeepSquareInRange(const Decimal& root, Decimal& square) {
  if (root.Abs() >= kFirstRootBeyondRange) return;
  try {
    square = root * root;
  } catch (const RunError&) {
    // Beyond the range: the square is for display only and keeps its value.
  }
}

}  // namespace quorbel
