#pragma once

#include <optional>
#include <vector>

#include "factorization/prime_factors.h"

namespace quorbel {

// Where a search gets the prime factors of its number from. A search whose
// number cannot be factored evaluates every candidate.
class PrimeFactorSource {
 public:
  // The prime factors of n (1 <= n < 2^96), or nothing.
  virtual std::optional<std::vector<PrimePower>> Factor(UInt128 n) = 0;

 protected:
  ~PrimeFactorSource() = default;
};

// The factorization module as a source: any failure of it gives nothing.
PrimeFactorSource& LibraryPrimeFactors();

}  // namespace quorbel
