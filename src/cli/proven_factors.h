#pragma once

#include <optional>
#include <vector>

#include "cli/number_result.h"
#include "engine/prime_factor_source.h"
#include "factorization/prime_factors.h"

namespace quorbel {

// The truth beside the report: the report's primality verdicts come from the
// randomized test, which can call a composite prime.
struct ProvenFactors {
  // N's proven factorization, when N is a whole number from 1 to 2^96 - 1
  // and the factoring library could give it.
  std::optional<std::vector<PrimePower>> primes;
  // Whether every verdict the report gives (N prime, the root of a perfect
  // square prime or not, the factors all prime or some not) is true; none
  // when a verdict's value cannot be proven.
  std::optional<bool> verdictsExact;
  // Whether each factor the run listed is prime, in the list's order; none
  // for a factor that cannot be proven, and for all when primes is none.
  std::vector<std::optional<bool>> listedPrime;
};

// The factorizations the run had are used again; library is asked only for
// what they do not settle.
ProvenFactors ProveFactors(const NumberResult& result, PrimeFactorSource& library);

}  // namespace quorbel
