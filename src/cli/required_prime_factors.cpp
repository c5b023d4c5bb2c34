/*
 * Passes each number to the wrapped source and turns a missing answer into a RunError, so a
 * returned optional always holds a value.
 */
#include "cli/required_prime_factors.h"

#include "numbers/run_error.h"

namespace quorbel {

std::optional<std::vector<PrimePower>> RequiredPrimeFactors::Factor(UInt128 n) {
  std::optional<std::vector<PrimePower>> primes = source_.Factor(n);
  if (!primes) {
    throw RunError(static_cast<int>(ErrorNumber::kInvalidArgument), kNoPrimeFactorsMessage);
  }
  return primes;
}

}  // namespace quorbel
