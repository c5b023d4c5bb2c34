#pragma once

#include <cstdint>
#include <optional>

#include "modexp/mod_arith128.h"
#include "pump/event_pump.h"

namespace quorbel {

// The pump gets a turn after this many multiplications of a search.
inline constexpr int kMultiplicationsPerSearchTurn = 1024;

// The first passing step of a long trial, found without walking every step:
// the smallest k in 1..m with y^k = n - 1, or 1 when y = 1; std::nullopt when
// none. In a cyclic group <y> the one element of order 2 is y^(t/2), t being
// the order of y, so y^k = -1 exactly when k = t/2 modulo t and the smallest
// such k is t/2. The squaring chain y, y^2, y^4, ... settles every y whose
// order is a power of two (every y of a prime n) in log2(m) squarings; any
// other y takes a baby-step giant-step search of about 2 sqrt(m)
// multiplications.
std::optional<std::int32_t> SearchedFirstPassingPower(const Montgomery128& ring, UInt128 y, std::int32_t m,
                                                      EventPump& pump);

}  // namespace quorbel
