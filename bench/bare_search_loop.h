#pragma once

#include "engine/run_phrases.h"
#include "engine/search_values.h"
#include "numbers/decimal.h"
#include "numbers/divisibility.h"

namespace quorbel {

// The arithmetic of the square-window search and nothing else: for each of
// `candidates` consecutive candidates from the default window's start, one
// Gcd of the candidate and its distance from N and one odd trial division.
// Returns how many divisors it met, so that the work cannot be optimised away.
inline int BareSearchLoop(const Decimal& N, long long candidates) {
  const Decimal floorRoot = FloorSquareRoot(N);
  Decimal vSqr = (Decimal::FromText(kRunPhrases.defaultCenter) * floorRoot).Floor() + floorRoot;
  Decimal vGenNum = 1;
  int divisors = 0;
  for (long long k = 0; k < candidates; ++k, vSqr += 1) {
    const Decimal vGcd = Gcd(vSqr, (N - vSqr).Abs());
    vGenNum += 2;
    divisors += (vGcd > 1) + IsDivisible(N, vGenNum);
  }
  return divisors;
}

}  // namespace quorbel
