#pragma once

#include <optional>
#include <vector>

#include "engine/prime_factor_source.h"

namespace quorbel {

inline constexpr const char* kNoPrimeFactorsMessage =
    "Factorization failed: the factoring library gave no prime factors";

// The prime factors a --report search follows. Without them the search
// evaluates every candidate, which for a large number never ends in
// practice (8.8 * 10^11 candidates for a 27-digit product of two primes):
// a number whose primes the source cannot give ends its run with that
// error instead.
class RequiredPrimeFactors final : public PrimeFactorSource {
 public:
  explicit RequiredPrimeFactors(PrimeFactorSource& source) : source_(source) {}

  // RunError when source gives nothing.
  std::optional<std::vector<PrimePower>> Factor(UInt128 n) override;

 private:
  PrimeFactorSource& source_;
};

}  // namespace quorbel
