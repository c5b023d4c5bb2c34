#pragma once

#include "engine/run_request.h"
#include "engine/search.h"
#include "numbers/decimal.h"

namespace quorbel {

enum class CandidateEnd { kNext, kLeavePass, kCancel };

// A candidate's values once it gives a divisor: the root, its distance from
// N, the divisor and the rule that gave it.
struct Candidate {
  Decimal vSqr;
  Decimal vDiff;
  Decimal vGcd;
  DivisorMethod sMethod = DivisorMethod::kSquareDifference;
};

// The evaluation of the candidate at position vPos, all of it by the walk: the
// count, the progress strip, the long-search warning, the common divisor and
// the trial divisor, the live display, and for a divisor the factor steps
// with their report lines and stop test; then Esc and a pump turn.
CandidateEnd EvaluateCandidate(const Decimal& vPos, Search& search, const RunRequest& run);

// The factor steps for a candidate that gave a divisor: its report lines, the
// division, the stored factor and the product, and the stop test; kLeavePass
// when the cofactor is to be the last factor.
CandidateEnd FactorSteps(const Candidate& candidate, Search& search, const RunRequest& run);

// The five lines that warn of a long search when the 100000th candidate
// comes before any divisor.
void WarnOfLongSearch(Search& search, const RunRequest& run);

// Sets the count of candidates, in the search and the run's outcome, and
// tells the host.
void CountCandidates(UInt128 count, Search& search, const RunRequest& run);

// The count at which the warning comes.
inline constexpr UInt128 kLongSearchWarningAt = 100000;
// A progress mark is told at every multiple of this count.
inline constexpr UInt128 kProgressMarkEvery = 1000;

// A candidate's last steps, unless it left the pass: Esc, then a pump turn.
inline CandidateEnd EndCandidate(const RunRequest& run) {
  if (run.source.Cancelled()) return CandidateEnd::kCancel;
  run.pump.Turn();
  return CandidateEnd::kNext;
}

}  // namespace quorbel
