/*
 * Runs witness trials on hexadecimal texts, reading each power back as a Decimal to compare it.
 */
#include "primality/hex_trial.h"

#include "modexp/byte_string.h"
#include "modexp/hex_conversions.h"

namespace quorbel {

namespace {

Decimal PowerReadBack(const Decimal& a, const Decimal& exponent, const Decimal& n, EventPump& pump) {
  return HexToDec(ModPowHex(DecToHex(a), DecToHex(exponent), DecToHex(n), pump));
}

}  // namespace

bool HexTrialPasses(const Decimal& a, const Decimal& d, std::int32_t m, const Decimal& n, EventPump& pump) {
  const Decimal nMinus1 = n - 1;
  for (std::int32_t k = 1; k <= m; ++k) {
    // For n = 13, d = 3, m = 4 and a = 2, k = 1 gives 8 and k = 2 gives 64 mod 13 = 12, which
    // passes.
    const Decimal x = PowerReadBack(a, Decimal(k) * d, n, pump);
    if ((x == 1 && k == 1) || x == nMinus1) return true;
    pump.Turn();
  }
  return false;
}

bool FirstHexPowerPasses(const Decimal& a, const Decimal& d, const Decimal& n, EventPump& pump) {
  return PowerReadBack(a, d, n, pump) == 1;
}

}  // namespace quorbel
