#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/run_phrases.h"
#include "engine/search_values.h"
#include "modexp/mod_arith128.h"
#include "numbers/decimal.h"
#include "numbers/whole_gcd.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// The default window's first candidate root, ⌊1.76 ⌊√N⌋⌋ + ⌊√N⌋, as the walk
// places it.
inline UInt128 WindowFirstRoot(const Decimal& N) {
  const Decimal floorRoot = FloorSquareRoot(N);
  return ((Decimal::FromText(kRunPhrases.defaultCenter) * floorRoot).Floor() + floorRoot).RawCoefficient();
}

// Where the batched loop stopped: after how many candidates, and the divisor
// the last one gave (0 when none did), with whether the trial division gave it.
struct BatchedSearchEnd {
  UInt128 candidates = 0;
  UInt128 divisor = 0;
  bool byTrialDivision = false;

  bool operator==(const BatchedSearchEnd&) const = default;
};

// The walk's own arithmetic on 128-bit integers and nothing around it, as the
// walk's reference: from the candidate root `first` on, the product of each 64
// consecutive candidates mod N and one gcd of it with N; in a batch whose
// product shares a factor with N, each candidate's own gcd with its distance
// from N; and for every candidate whose gcd gives no divisor, the next odd
// number tried as a divisor of N. As in the walk, each candidate multiplies
// one more candidate into the next batch's product, so that its chain of
// multiplications runs beside the candidates' divisions. Stops at the first
// divisor or after `limit` candidates. N is odd and below 2^127, and the
// candidates lie from 1 to N - 129, where the walk screens them the same way.
inline BatchedSearchEnd BatchedSearchLoop(UInt128 n, UInt128 first, UInt128 limit) {
  constexpr UInt128 kBatch = 64;
  const Montgomery128 ring(n);
  std::uint64_t trialDivisor = 1;
  UInt128 root = first;
  UInt128 counted = 0;
  // The product of the Montgomery forms differs from the candidates' by a
  // power of 2^128, which shares no factor with an odd N.
  UInt128 product = root;
  for (UInt128 k = 1; k < kBatch; ++k) product = ring.Multiply(product, root + k);
  while (counted < limit) {
    const bool coprime = product != 0 && wide::WholeGcd(n, product) == 1;
    const UInt128 next = root + kBatch;
    product = next;
    const UInt128 batchEnd = std::min(counted + kBatch, limit);
    for (UInt128 k = 1; counted < batchEnd; ++counted, ++root, ++k) {
      if (k < kBatch) product = ring.Multiply(product, next + k);
      if (!coprime) {
        const UInt128 common = wide::WholeGcd(n - root, root);
        if (common > 1) return {counted + 1, common, false};
      }
      trialDivisor += 2;
      if (wide::Remainder(n, trialDivisor) == 0) return {counted + 1, trialDivisor, true};
    }
  }
  return {limit, 0, false};
}

}  // namespace quorbel
