#include "engine/candidate_events.h"

#include <algorithm>
#include <utility>

namespace quorbel {

namespace {

// When fewer candidates than this can be quiet, the odd numbers they would
// try are tried directly. When more can, no prime of N is below it, so N has
// at most 12 primes counted with their exponents and at most 4096 divisors.
constexpr UInt128 kDirectTrialsUpTo = 256;

}  // namespace

std::optional<CandidateEvents> CandidateEvents::For(UInt128 N, std::vector<PrimePower> primes) {
  if (N == 0 || N >= kTenPow28) return std::nullopt;
  const auto unused = [](const PrimePower& power) { return power.exponent < 1; };
  if (std::any_of(primes.begin(), primes.end(), unused) || ProductOfPowers(primes, N) != N) return std::nullopt;
  return CandidateEvents(N, std::move(primes));
}

bool CandidateEvents::DivideOut(UInt128 divisor) {
  if (divisor == 0) return false;
  std::vector<PrimePower> remaining = primes_;
  UInt128 rest = divisor;
  for (PrimePower& power : remaining) {
    while (power.exponent > 0 && rest % power.prime == 0) {
      rest /= power.prime;
      --power.exponent;
    }
  }
  if (rest != 1) return false;
  std::erase_if(remaining, [](const PrimePower& power) { return power.exponent == 0; });
  primes_ = std::move(remaining);
  N_ /= divisor;
  oddDivisors_.clear();
  return true;
}

UInt128 CandidateEvents::QuietCandidates(Int128 firstRoot, UInt128 most, UInt128 genNum) {
  if (firstRoot == 0 || genNum >= kTenPow28) return 0;
  const bool negative = firstRoot < 0;
  const auto magnitude = static_cast<UInt128>(negative ? -firstRoot : firstRoot);
  // Roots and distances stay below 10^28; negative roots stop before 0, and
  // their distance N + |s| is largest at the first.
  if (magnitude >= kTenPow28 - (negative ? N_ : 0)) return 0;
  UInt128 quiet = std::min(most, negative ? magnitude : kTenPow28 - magnitude);
  // The odd numbers tried stay below 10^28.
  quiet = std::min(quiet, (kTenPow28 - 1 - genNum) / 2);
  for (const PrimePower& power : primes_) {
    // Going up from s, the next multiple of p is |s| mod p away below 0, and
    // p - s mod p (or none) above it.
    const UInt128 past = magnitude % power.prime;
    quiet = std::min(quiet, negative || past == 0 ? past : power.prime - past);
    if (quiet == 0) return 0;
  }

  // The quiet candidate at offset j tries the odd number genNum + 2 (j + 1).
  if (quiet <= kDirectTrialsUpTo) {
    for (UInt128 j = 0; j < quiet; ++j) {
      if (N_ % (genNum + 2 * (j + 1)) == 0) return j;
    }
    return quiet;
  }
  const UInt128 divisor = NextOddDivisor(genNum);
  if (divisor != 0) quiet = std::min(quiet, (divisor - genNum) / 2 - 1);
  return quiet;
}

UInt128 CandidateEvents::NextOddDivisor(UInt128 genNum) {
  if (oddDivisors_.empty()) {
    oddDivisors_.push_back(1);
    for (const PrimePower& power : primes_) {
      if (power.prime == 2) continue;
      const std::size_t lower = oddDivisors_.size();
      UInt128 factor = 1;
      for (int k = 0; k < power.exponent; ++k) {
        factor *= power.prime;
        for (std::size_t i = 0; i < lower; ++i) oddDivisors_.push_back(oddDivisors_[i] * factor);
      }
    }
    std::sort(oddDivisors_.begin(), oddDivisors_.end());
  }
  const auto next = std::upper_bound(oddDivisors_.begin(), oddDivisors_.end(), genNum);
  return next == oddDivisors_.end() ? 0 : *next;
}

}  // namespace quorbel
