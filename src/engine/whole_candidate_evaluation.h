#pragma once

#include "engine/candidate_evaluation.h"
#include "engine/run_request.h"
#include "engine/search.h"
#include "numbers/decimal.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// The walk's candidate steps on 128-bit integers, for candidates whose
// values are all whole numbers where the Decimal steps are exact: N and the
// root from 1 to 10^28 - 1 (so the distance is below 10^28 too), and the odd
// number tried below 2^63. Each step's value is the Decimal step's.

// The odd number tried stays below this.
inline constexpr UInt128 kWholeTrialDivisorLimit = UInt128{1} << 63;

// Whether the candidate at position vPos has such values.
inline bool HasWholeValues(Int128 vPos, const Search& search) {
  const Decimal& N = search.N;
  const Decimal& genNum = search.vGenNum;
  if (N.Scale() != 0 || N.IsNegative() || N.IsZero() || N.RawCoefficient() >= kTenPow28) return false;
  if (genNum.Scale() != 0 || genNum.RawCoefficient() >= kWholeTrialDivisorLimit - 2) return false;
  if (search.floorRoot.Scale() != 0 || search.floorRoot.IsNegative()) return false;
  const Int128 root = vPos + static_cast<Int128>(search.floorRoot.RawCoefficient());
  return root >= 1 && root < static_cast<Int128>(kTenPow28);
}

// How a run of whole candidates ended, and the position after the last one.
struct WholeCandidatesEnd {
  CandidateEnd end;
  Int128 next;
};

// EvaluateCandidate for the candidate at vPos, which has whole values, and
// for the candidates after it up to hi while theirs are whole too, N's
// primes are unknown (so none is counted unevaluated) and none gave a
// divisor or Esc: the same steps, events and turns, with the values made
// Decimals only where they are shown.
WholeCandidatesEnd EvaluateWholeCandidates(Int128 vPos, Int128 hi, Search& search, const RunRequest& run);

}  // namespace quorbel
