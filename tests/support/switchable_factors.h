#pragma once

#include <optional>
#include <vector>

#include "engine/prime_factor_source.h"

namespace quorbel {

// The library's prime factors while `known` is set; nothing once it is
// cleared, so that a search evaluates every one of its candidates.
class SwitchableFactors final : public PrimeFactorSource {
 public:
  std::optional<std::vector<PrimePower>> Factor(UInt128 n) override {
    asked.push_back(n);
    if (!known) return std::nullopt;
    return LibraryPrimeFactors().Factor(n);
  }

  bool known = true;
  std::vector<UInt128> asked;
};

}  // namespace quorbel
