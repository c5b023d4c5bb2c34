#pragma once

#include "engine/run_request.h"
#include "engine/search.h"
#include "numbers/decimal.h"

namespace quorbel {

enum class CandidateEnd { kNext, kLeavePass, kCancel };

// The steps of the candidate at position vPos, every one by the walk: the
// count, the progress strip, the long-search warning, the common divisor and
// the trial divisor, the live display, and for a divisor the factor steps
// with their report lines and stop test; then Esc and a pump turn.
CandidateEnd EvaluateCandidate(const Decimal& vPos, Search& search, const RunRequest& run);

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

}  // namespace quorbel
