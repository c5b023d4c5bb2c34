#pragma once

#include "modexp/event_pump.h"
#include "modexp/mod_arith128.h"

namespace quorbel {

// base^exponent mod modulus for 2 <= modulus < 2^128 and base < modulus, odd
// or even modulus. The pump gets one turn per squaring, as in ModPowBytes.
UInt128 ModPow128(UInt128 base, UInt128 exponent, UInt128 modulus, EventPump& pump);

}  // namespace quorbel
