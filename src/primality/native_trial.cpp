/*
 * Runs a witness trial in Montgomery form: a^d is computed once as y, and then the first k up to m
 * whose power y^k passes is sought. Trials up to kLongestWalkedTrial step through the powers, and
 * longer ones go to the search.
 */
#include "primality/native_trial.h"

#include "primality/chunked_power.h"
#include "primality/power_search.h"

namespace quorbel {

bool NativeTrialPasses(const Montgomery128& ring, UInt128 a, UInt128 d, std::int32_t m, EventPump& pump) {
  const UInt128 y = ChunkedPower(ring, ring.ToForm(a), d, pump);
  return FirstPassingPower(ring, y, m, pump).has_value();
}

std::optional<std::int32_t> FirstPassingPower(const Montgomery128& ring, UInt128 y, std::int32_t m, EventPump& pump) {
  if (m <= kLongestWalkedTrial) return WalkedFirstPassingPower(ring, y, m, pump);
  return SearchedFirstPassingPower(ring, y, m, pump);
}

std::optional<std::int32_t> WalkedFirstPassingPower(const Montgomery128& ring, UInt128 y, std::int32_t m,
                                                    EventPump& pump) {
  // One() is the form of 1, so this is the form of -1 and powers compare without being converted
  // back.
  const UInt128 minusOne = ring.Modulus() - ring.One();
  UInt128 power = y;
  for (std::int32_t k = 1; k <= m; ++k) {
    if ((k == 1 && power == ring.One()) || power == minusOne) return k;
    pump.Turn();
    // Keeps power equal to y^k when step k begins.
    power = ring.Multiply(power, y);
  }
  return std::nullopt;
}

}  // namespace quorbel
