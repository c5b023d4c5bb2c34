#pragma once

#include "modexp/mod_arith128.h"
#include "pump/event_pump.h"

namespace quorbel {

// The moduli that ModPow128 takes: from 2 to below 2^127 (see Montgomery128).
inline constexpr UInt128 kModPow128Limit = static_cast<UInt128>(1) << 127;

// base^exponent mod modulus for 2 <= modulus < kModPow128Limit and
// base < modulus, odd or even modulus. The pump gets one turn per squaring,
// as in ModPowBytes.
UInt128 ModPow128(UInt128 base, UInt128 exponent, UInt128 modulus, EventPump& pump);

}  // namespace quorbel
