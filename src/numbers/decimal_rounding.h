#pragma once

#include "numbers/decimal.h"
#include "numbers/wide_uint.h"

namespace quorbel {

// The Decimal nearest to an exact magnitude / 10^scale (scale >= 0): the
// largest scale no greater than scale and 28 whose coefficient, rounded half to
// even, fits 96 bits. below_nonzero tells that the exact value has nonzero
// digits below the magnitude's last one (it only breaks ties, so the caller
// passes true only where at least one digit is dropped). RunError(Overflow)
// when not even scale 0 fits.
Decimal RoundToDecimal(const wide::U256& magnitude, int scale, bool negative, bool belowNonzero = false);

// The largest scale RoundNarrowToDecimal takes: 10^38 is the largest power of
// ten below 2^128.
inline constexpr int kLargestNarrowScale = 38;

// The same Decimal as RoundToDecimal for a magnitude below 2^128 whose digits
// all count (below_nonzero false) and a scale of at most kLargestNarrowScale,
// in two-word arithmetic with at most two divisions.
Decimal RoundNarrowToDecimal(UInt128 magnitude, int scale, bool negative);

// The same value with its trailing fractional zeros removed: the smallest
// scale that holds it exactly. The coefficient is below 2^96.
Decimal WithoutTrailingZeros(UInt128 coefficient, int scale, bool negative);

}  // namespace quorbel
