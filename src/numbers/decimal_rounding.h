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
Decimal RoundToDecimal(const wide::U256& magnitude, int scale, bool negative,
                       bool below_nonzero = false);

// The same value with its trailing fractional zeros removed: the smallest
// scale that holds it exactly. The coefficient is below 2^96.
Decimal WithoutTrailingZeros(wide::u128 coefficient, int scale, bool negative);

}  // namespace quorbel
