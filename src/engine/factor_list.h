#pragma once

#include <string>
#include <vector>

#include "engine/run_host.h"
#include "numbers/decimal.h"

namespace quorbel {

// The end of a search with factors: the factor line in the factor box, the
// count or the nonprime notice, and the check that the factors multiply back
// to the number in the number box.
void ReportFactorList(const std::vector<Decimal>& vFactors, const RunHost& host);

// The factors of a factor line as ReportFactorList writes it, in order.
std::vector<std::string> SplitFactorLine(const std::string& factorLine);

}  // namespace quorbel
