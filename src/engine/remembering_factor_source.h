#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/prime_factor_source.h"

namespace quorbel {

// A number and the prime factors the factoring library gave for it.
struct KnownFactorization {
  UInt128 n;
  std::vector<PrimePower> primes;
};

// A source that keeps each factorization it was given, so that what a run
// learnt of its numbers serves again after the run without a second call.
class RememberingFactorSource final : public PrimeFactorSource {
 public:
  explicit RememberingFactorSource(PrimeFactorSource& library, std::vector<KnownFactorization> known = {})
      : library_(library), known_(std::move(known)) {}

  std::optional<std::vector<PrimePower>> Factor(UInt128 n) override {
    for (const KnownFactorization& factorization : known_) {
      if (factorization.n == n) return factorization.primes;
    }
    std::optional<std::vector<PrimePower>> primes = library_.Factor(n);
    if (primes) known_.push_back({n, *primes});
    return primes;
  }

  std::vector<KnownFactorization> TakeKnown() { return std::move(known_); }

 private:
  PrimeFactorSource& library_;
  std::vector<KnownFactorization> known_;
};

}  // namespace quorbel
