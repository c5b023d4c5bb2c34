#include "cli/prime_list.h"

#include "numbers/decimal.h"

namespace quorbel {

std::string PrimeListText(const std::vector<PrimePower>& primes, std::string_view separator) {
  std::string text;
  for (const PrimePower& power : primes) {
    // Below 2^96, so each prime is a Decimal's coefficient.
    const std::string prime = Decimal::FromParts(power.prime, 0, false).ToText();
    for (int k = 0; k < power.exponent; ++k) {
      if (!text.empty()) text += separator;
      text += prime;
    }
  }
  return text;
}

}  // namespace quorbel
