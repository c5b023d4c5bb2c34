#pragma once

#include "engine/search.h"
#include "engine/run_host.h"

namespace quorbel {

// How many candidates from position vPos on (at most to hi) the search may
// count without evaluating them: 0 when the next one must be evaluated, as
// every one is while the live display is on, while N's primes are unknown,
// and, once Esc is pressed, after one more candidate.
unsigned __int128 QuietCandidateCount(__int128 vPos, __int128 hi, Search& search, const RunHost& host);

// Counts `count` candidates that give no divisor, from position vPos on,
// leaving the count, the progress strip and its tool tip, the long-search
// warning, the trial divisor and the candidate's square as their steps
// would; nothing else changes at such a candidate.
void CountQuietCandidates(unsigned __int128 count, __int128 vPos, Search& search, const RunHost& host);

}  // namespace quorbel
