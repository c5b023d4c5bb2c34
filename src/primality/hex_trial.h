#pragma once

#include <cstdint>

#include "pump/event_pump.h"
#include "numbers/decimal.h"

namespace quorbel {

// One witness trial by the walk, for n - 1 = 2^s d and m = 2^s: for k = 1 to m,
// x := a^(k d) mod n by ModPowHex on hexadecimal texts built afresh at every
// k; the trial passes at the first k with x = n - 1, or with x = 1 at k = 1.
// The pump gets a turn after every step that does not pass, besides the turns
// ModPowHex gives it.
bool HexTrialPasses(const Decimal& a, const Decimal& d, std::int32_t m, const Decimal& n,
                    EventPump& pump);

}  // namespace quorbel
