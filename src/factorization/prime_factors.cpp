#include "factorization/prime_factors.h"

#include <algorithm>
#include <string>
#include <utility>

#include "factorization/cheap_split.h"
#include "factorization/n_minus_one_proof.h"
#include "factorization/pari_library.h"
#include "numbers/run_error.h"

namespace quorbel {

namespace {

[[noreturn]] void Fail(const std::string& why) {
  throw RunError(static_cast<int>(ErrorNumber::kInvalidArgument), "Factorization failed: " + why);
}

// The powers sorted by prime, those of one prime added into one.
std::vector<PrimePower> MergedPowers(std::vector<PrimePower> powers) {
  std::sort(powers.begin(), powers.end(), [](const PrimePower& a, const PrimePower& b) { return a.prime < b.prime; });
  std::vector<PrimePower> merged;
  for (const PrimePower& power : powers) {
    if (!merged.empty() && merged.back().prime == power.prime) {
      merged.back().exponent += power.exponent;
    } else {
      merged.push_back(power);
    }
  }
  return merged;
}

}  // namespace

UInt128 ProductOfPowers(const std::vector<PrimePower>& powers, UInt128 limit) {
  UInt128 product = 1;
  for (const PrimePower& power : powers) {
    for (int k = 0; k < power.exponent; ++k) {
      if (power.prime < 2 || product > limit / power.prime) return 0;
      product *= power.prime;
    }
  }
  return product;
}

bool FactoringLibraryFailed() { return PariStartFailed(); }

std::vector<PrimePower> PrimeFactors(UInt128 n) {
  if (n == 0 || n > kLargestCoefficient) Fail("out of range");
  if (n == 1) return {};
  const CheapSplit split = SplitCheaply(n);
  std::vector<PrimePower> powers;
  for (const UInt128 prime : split.primes) powers.push_back({prime, 1});
  for (const UInt128 part : split.rest) {
    // A part the cheap stage leaves whole is nearly always a prime, which
    // its own n - 1 proof settles; PARI starts only for what that leaves.
    if (ProveByNMinusOne(part) == ProofOutcome::kPrime) {
      powers.push_back({part, 1});
      continue;
    }
    if (!PariReadyOnThisThread()) throw RunError(static_cast<int>(ErrorNumber::kOutOfMemory), kLibraryUnavailable);
    LibraryFactors raw;
    const char* failure = nullptr;
    if (!LibraryFactor(part, raw, failure)) Fail(failure == nullptr ? "too many primes" : failure);
    if (!raw.proven) Fail("a factor is not proven prime");
    for (int k = 0; k < raw.count; ++k) powers.push_back({raw.primes[k], raw.exponents[k]});
  }
  powers = MergedPowers(std::move(powers));
  if (ProductOfPowers(powers, n) != n) Fail("the factors do not multiply back");
  return powers;
}

}  // namespace quorbel
