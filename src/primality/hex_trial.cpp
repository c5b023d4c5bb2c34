#include "primality/hex_trial.h"

#include "modexp/byte_string.h"
#include "modexp/hex_conversions.h"
#include "numbers/run_error.h"

namespace quorbel {

namespace {

Decimal PowerReadBack(const Decimal& a, const Decimal& exponent, const Decimal& n, EventPump& pump) {
  return HexToDec(ModPowHex(DecToHex(a), DecToHex(exponent), DecToHex(n), pump));
}

}  // namespace

bool HexTrialPasses(const Decimal& a, const Decimal& d, std::int32_t m, const Decimal& n,
                    EventPump& pump) {
  const Decimal n_minus_1 = n - 1;
  for (std::int32_t k = 1; k <= m; ++k) {
    const Decimal x = PowerReadBack(a, Decimal(k) * d, n, pump);
    if ((x == 1 && k == 1) || x == n_minus_1) return true;
    pump.Turn();
  }
  return false;
}

bool FirstHexStepPasses(const Decimal& a, const Decimal& d, std::int32_t m, const Decimal& n,
                        EventPump& pump) {
  if (PowerReadBack(a, d, n, pump) == 1) return true;
  // The later exponents k d rise with k: the steps overflow where m d is
  // beyond the range, or where some k d is the largest Decimal, whose
  // hexadecimal digits overflow (DecToHex).
  const Decimal greatestExponent = Decimal(m) * d;
  if (m > 1 && d.IsWhole() && !d.IsZero()) {
    const Decimal::Coefficient largest = (static_cast<Decimal::Coefficient>(1) << 96) - 1;
    const Decimal::Coefficient whole = d.Floor().RawCoefficient();
    if (greatestExponent.Floor().RawCoefficient() == largest ||
        (largest % whole == 0 && largest / whole >= 2 && largest / whole <= static_cast<Decimal::Coefficient>(m))) {
      throw RunError(ErrorNumber::Overflow);
    }
  }
  return false;
}

}  // namespace quorbel
