#pragma once

#include <optional>
#include <vector>

#include "engine/run_outcome.h"
#include "engine/run_request.h"
#include "engine/search.h"
#include "numbers/decimal.h"

namespace quorbel {

// The square-window search on an N that is neither a perfect square nor judged
// prime. Walks the candidate roots, reports and divides out every divisor
// found (N is left holding the last cofactor) and returns the factors in the
// order found, or nothing when Esc stopped it. Its steps and count go into
// outcome.
std::optional<std::vector<Decimal>> SearchCandidateRoots(
    Decimal& N, const RunRequest& run, RunOutcome& outcome,
    CandidateArithmetic arithmetic = CandidateArithmetic::kWholeNumbers);

}  // namespace quorbel
