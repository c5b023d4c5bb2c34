#include "primality/hex_trial.h"

#include "modexp/byte_string.h"
#include "modexp/hex_conversions.h"

namespace quorbel {

bool HexTrialPasses(const Decimal& a, const Decimal& d, std::int32_t m, const Decimal& n,
                    EventPump& pump) {
  const Decimal nMinus1 = n - 1;
  for (std::int32_t k = 1; k <= m; ++k) {
    const Decimal x = HexToDec(ModPowHex(DecToHex(a), DecToHex(Decimal(k) * d), DecToHex(n), pump));
    if ((x == 1 && k == 1) || x == nMinus1) return true;
    pump.Turn();
  }
  return false;
}

}  // namespace quorbel
