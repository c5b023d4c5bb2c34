#pragma once

#include <cstdint>
#include <optional>

#include "modexp/mod_arith128.h"
#include "pump/event_pump.h"

namespace quorbel {

// One witness trial in two-word Montgomery arithmetic modulo an odd n: the
// powers a^(k d) for k = 1 to m are (a^d)^k, so y = a^d is computed once
// (one pump turn per squaring, as ModPowHex gives) and the steps go on from
// it. Passes exactly when the walk's trial passes, for 1 <= a < n.
bool NativeTrialPasses(const Montgomery128& ring, UInt128 a, UInt128 d, std::int32_t m, EventPump& pump);

// Up to this many steps a trial is stepped one multiplication at a time, with
// the pump turns of the walk's steps; beyond it, searched (power_search.h),
// with a turn every kMultiplicationsPerSearchTurn multiplications instead.
inline constexpr std::int32_t kLongestWalkedTrial = 64;

// The first passing step of a trial with y = a^d (a Montgomery form): the
// smallest k in 1..m with y^k = n - 1, or 1 when y = 1; std::nullopt when no
// step passes. Walked or searched by the length m.
std::optional<std::int32_t> FirstPassingPower(const Montgomery128& ring, UInt128 y, std::int32_t m, EventPump& pump);

// The same, one multiplication a step, with a pump turn after every step
// that does not pass.
std::optional<std::int32_t> WalkedFirstPassingPower(const Montgomery128& ring, UInt128 y, std::int32_t m,
                                                    EventPump& pump);

}  // namespace quorbel
