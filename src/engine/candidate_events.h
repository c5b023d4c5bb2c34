#pragma once

#include <optional>
#include <vector>

#include "factorization/prime_factors.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// Where the next candidate that gives a divisor lies, known from the prime
// factors of the search's current N. A candidate root s other than 0 and N
// has a common divisor with N exactly when one of N's primes divides s
// (Euclid's steps on a negative s come to gcd(|s|, N)), and the
// trial rule fires when the next odd number tried divides N; every candidate
// in between gives no divisor, so the search may count it without evaluating
// it.
class CandidateEvents {
 public:
  // Nothing when N is outside the range where the search's divisibility and
  // common-divisor tests are exact (1 to 10^28 - 1) or the primes do not
  // multiply to N.
  static std::optional<CandidateEvents> For(UInt128 N, std::vector<PrimePower> primes);

  UInt128 N() const { return N_; }

  // Divides N by a divisor made of its primes; false, with nothing changed,
  // when it is not.
  bool DivideOut(UInt128 divisor);

  // How many consecutive candidates, from the root firstRoot on and at most
  // `most`, give no divisor by either rule and can be counted unevaluated,
  // when the odd number tried last is genNum. 0 when the candidate at
  // firstRoot must be evaluated: it gives a divisor, or it is a root (0, or
  // one whose size or distance from N reaches 10^28) whose tests the rule
  // above does not cover. 0 and N itself, whose common divisors the steps
  // treat apart, are multiples of every prime of N and so always evaluated.
  UInt128 QuietCandidates(Int128 firstRoot, UInt128 most, UInt128 genNum);

 private:
  CandidateEvents(UInt128 N, std::vector<PrimePower> primes) : N_(N), primes_(std::move(primes)) {}

  // The smallest odd divisor of N above genNum, or 0.
  UInt128 NextOddDivisor(UInt128 genNum);

  UInt128 N_;
  std::vector<PrimePower> primes_;    // exponents above 0 only
  std::vector<UInt128> oddDivisors_;  // of N, increasing; made when first needed
};

}  // namespace quorbel
