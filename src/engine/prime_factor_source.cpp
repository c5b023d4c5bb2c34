/*
 * Wraps PrimeFactors so that a RunError becomes an empty result.
 */
#include "engine/prime_factor_source.h"

#include "numbers/run_error.h"

namespace quorbel {

namespace {

class LibrarySource final : public PrimeFactorSource {
 public:
  std::optional<std::vector<PrimePower>> Factor(UInt128 n) override {
    try {
      return PrimeFactors(n);
    } catch (const RunError&) {
      return std::nullopt;
    }
  }
};

}  // namespace

PrimeFactorSource& LibraryPrimeFactors() {
  // Built on the first call and shared by all callers; it holds no data.
  static LibrarySource source;
  return source;
}

}  // namespace quorbel
