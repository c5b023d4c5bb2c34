#include "cli/proven_factors.h"

#include <gtest/gtest.h>

#include <string>

#include "cli/number_result.h"

namespace quorbel {
namespace {

class CountingLibrary final : public PrimeFactorSource {
 public:
  std::optional<std::vector<PrimePower>> Factor(UInt128 n) override {
    ++calls;
    return LibraryPrimeFactors().Factor(n);
  }
  int calls = 0;
};

// The proof uses what the run learnt of N and asks the library only for what
// that leaves open, with the same answer as a proof that factors every value.
TEST(ProveFactors, UsesTheRunsFactorizationAndAgreesWithFactoringEveryValue) {
  struct Case {
    const char* number;
    std::uint64_t seed;
    int libraryCalls;  // beyond what the run asked
  };
  const Case cases[] = {
      {"91", 1, 0},
      {"163593", 2, 0},  // 9 judged prime among the factors: told from N's primes
      {"1225", 1, 1},    // a perfect square is reported without a search
      {"250037000000009251369", 1, 0},
      {"97", 1, 1},    // the prime shortcut asks for nothing
      {"2e28", 1, 0},  // the search asked for N before it knew N is beyond its counting
      {"12a", 1, 0},
  };
  for (const Case& c : cases) {
    RunSettings settings;
    settings.seed = c.seed;
    const NumberResult report = RunNumber(c.number, 0, settings);
    CountingLibrary library;
    const ProvenFactors proven = ProveFactors(report, library);
    EXPECT_EQ(library.calls, c.libraryCalls) << c.number;

    NumberResult unaided = report;
    unaided.factorizations.clear();
    const ProvenFactors everyValue = ProveFactors(unaided, LibraryPrimeFactors());
    EXPECT_EQ(proven.primes, everyValue.primes) << c.number;
    EXPECT_EQ(proven.verdictsExact, everyValue.verdictsExact) << c.number;
  }
}

}  // namespace
}  // namespace quorbel
