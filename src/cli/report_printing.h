#pragma once

#include <ostream>

#include "cli/number_report.h"

namespace quorbel {

// The report lines, then "Factors: " and "Candidates: " when there are any.
void PrintPlainReport(const NumberReport& report, std::ostream& out);
// One JSON object on one line: number, lines, factors, candidates, message,
// seconds, prime_factors and verdicts_exact (ProveReport).
void PrintJsonReport(const NumberReport& report, std::ostream& out);
// What went wrong, for standard error; nothing when the number was reported.
void PrintFailure(const NumberReport& report, std::ostream& err);

}  // namespace quorbel
