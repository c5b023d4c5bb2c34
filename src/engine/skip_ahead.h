#pragma once

#include "engine/run_request.h"
#include "engine/search.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// The skip-ahead search: from N's prime factors (candidate_events.h) the
// search knows which coming candidates give no divisor, and counts runs of
// them at once in place of walking them one by one.

// How many candidates from position vPos on (at most to hi) the search may
// count without evaluating them: 0 when the next one must be evaluated, as
// every one is while the live display is on, while N's primes are unknown,
// and, once Esc is pressed, after one more candidate.
UInt128 QuietRunLength(Int128 vPos, Int128 hi, Search& search, const RunRequest& run);

// Counts `count` candidates that give no divisor, from position vPos on,
// leaving the count, the progress marks, the long-search
// warning, the trial divisor and the candidate's square as their steps
// would; nothing else changes at such a candidate.
void SkipQuietRun(UInt128 count, Int128 vPos, Search& search, const RunRequest& run);

}  // namespace quorbel
