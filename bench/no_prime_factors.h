#pragma once

#include <optional>
#include <vector>

#include "engine/prime_factor_source.h"

namespace quorbel {

// A factor source that never has N's primes, so that a search evaluates every
// candidate one by one, as it did before quiet runs were counted at once.
class NoPrimeFactors final : public PrimeFactorSource {
 public:
  std::optional<std::vector<PrimePower>> Factor(UInt128) override { return std::nullopt; }
};

}  // namespace quorbel
