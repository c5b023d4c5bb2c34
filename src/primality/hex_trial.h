#pragma once

#include <cstdint>

#include "numbers/decimal.h"
#include "pump/event_pump.h"

namespace quorbel {

// One witness trial by the walk, for n - 1 = 2^s d and m = 2^s: for k = 1 to m,
// x := a^(k d) mod n by ModPowHex on hexadecimal texts built afresh at every
// k; the trial passes at the first k with x = n - 1, or with x = 1 at k = 1.
// The pump gets a turn after every step that does not pass, besides the turns
// ModPowHex gives it.
bool HexTrialPasses(const Decimal& a, const Decimal& d, std::int32_t m, const Decimal& n, EventPump& pump);

// The largest power HexToDec reads back: 23 digits.
inline const Decimal kLargestPowerReadBack = Decimal::FromParts((static_cast<UInt128>(1) << 92) - 1, 0, false);

// The same verdict for n - 1 above kLargestPowerReadBack: no power read back
// equals n - 1 there, so only the first step, with x = 1, can pass. The later
// steps are not taken, and they would raise nothing: their greatest exponent
// m d exceeds n - 1 by at most the few units that halvings rounded up add
// (HalvedOddPart), so it stays within the Decimal range, below its largest
// value, whose hexadecimal digits would overflow.
bool FirstHexPowerPasses(const Decimal& a, const Decimal& d, const Decimal& n, EventPump& pump);

}  // namespace quorbel
