#pragma once

#include "modexp/mod_arith128.h"
#include "pump/event_pump.h"

namespace quorbel {

// base^exponent for a Montgomery form base, the same value as ring.Power:
// left to right over the exponent's bits, multiplying by odd powers base^1,
// base^3, ..., base^15 for chunks of up to four bits, so that an exponent
// of 90 bits takes about 20 multiplications besides its squarings instead of
// about 45; the top chunk takes its odd power directly. The pump gets one
// turn per exponent bit below the top one, as many as ring.Power gives.
UInt128 ChunkedPower(const Montgomery128& ring, UInt128 base, UInt128 exponent, EventPump& pump);

}  // namespace quorbel
