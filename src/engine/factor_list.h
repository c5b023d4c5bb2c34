#pragma once

#include <vector>

#include "engine/run_outcome.h"
#include "engine/run_request.h"
#include "numbers/decimal.h"

namespace quorbel {

// The end of a search with factors: the factor line, the count or the
// nonprime notice, and the check that the factors multiply back to the
// number in the number box. The factors, their verdicts and the run's kind
// go into outcome.
void ReportFactorList(const std::vector<Decimal>& vFactors, const RunRequest& run, RunOutcome& outcome);

}  // namespace quorbel
