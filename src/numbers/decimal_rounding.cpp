#include "numbers/decimal_rounding.h"

#include <algorithm>
#include <bit>

#include "numbers/run_error.h"

namespace quorbel {
namespace {

// A U256 holds fewer than 78 decimal digits: dropping more leaves 0 below half.
constexpr int kDigitsBeyondAnyMagnitude = 80;

}  // namespace

Decimal RoundToDecimal(const wide::U256& magnitude, int scale, bool negative, bool belowNonzero) {
  int drop = std::max(0, scale - Decimal::kMaxScale);
  if (drop >= kDigitsBeyondAnyMagnitude) return Decimal::FromParts(0, scale - drop, negative);
  // Dropping k digits with 10^k <= 2^(excess - 1) cannot bring the magnitude
  // below 2^96, so start where it first can.
  const int excessBits = magnitude.BitLength() - 96;
  if (excessBits > 1) drop = std::max(drop, (excessBits - 1) * 3 / 10);
  for (; drop <= scale; ++drop) {
    wide::U256 kept = magnitude;
    bool roundUp = false;
    if (drop > 0) {
      const wide::Pow10Quotient divided = wide::DividePow10(magnitude, drop);
      kept = divided.quotient;
      const bool odd = (kept.limbs[0] & 1) != 0;
      roundUp = divided.droppedDigit > 5 ||
                (divided.droppedDigit == 5 && (divided.droppedRestNonzero || belowNonzero || odd));
    }
    if (!kept.FitsU128()) continue;
    const UInt128 coefficient = kept.Low128() + (roundUp ? 1 : 0);
    if (coefficient < kCoefficientLimit) return Decimal::FromParts(coefficient, scale - drop, negative);
  }
  throw RunError(ErrorNumber::kOverflow);
}

Decimal RoundNarrowToDecimal(UInt128 magnitude, int scale, bool negative) {
  // With D digits, dropping fewer than D - 29 leaves at least 10^29 > 2^96,
  // and dropping D - 28 leaves less than 10^28 < 2^96: two tries at most.
  int drop = std::max({0, scale - Decimal::kMaxScale, wide::DigitCount(magnitude) - 29});
  for (; drop <= scale; ++drop) {
    const UInt128 unit = wide::Pow10(drop);
    UInt128 kept = drop == 0 ? magnitude : magnitude / unit;
    const UInt128 rest = magnitude - kept * unit;
    // Half to even: rest against unit - rest, which cannot overflow.
    if (rest > unit - rest || (rest == unit - rest && (kept & 1) != 0)) ++kept;
    if (kept < kCoefficientLimit) return Decimal::FromParts(kept, scale - drop, negative);
  }
  throw RunError(ErrorNumber::kOverflow);
}

Decimal WithoutTrailingZeros(UInt128 coefficient, int scale, bool negative) {
  if (coefficient == 0) return Decimal::FromParts(0, 0, negative);
  // k trailing decimal zeros bring the factor 2^k, so the trailing binary
  // zeros bound how many there can be (none for an odd coefficient).
  const auto low = static_cast<std::uint64_t>(coefficient);
  int removable = std::min(scale, low == 0 ? 64 : std::countr_zero(low));
  for (const int step : {16, 8, 4, 2, 1}) {
    const UInt128 unit = wide::Pow10(step);
    while (removable >= step && coefficient % unit == 0) {
      removable -= step;
      coefficient /= unit;
      scale -= step;
    }
  }
  return Decimal::FromParts(coefficient, scale, negative);
}

}  // namespace quorbel
