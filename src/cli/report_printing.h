#pragma once

#include <ostream>

#include "cli/number_result.h"
#include "cli/proven_factors.h"

namespace quorbel {

// The report lines, then "Factors: " and "Candidates: " when there are any.
// A perfect square whose root failed the test ends with N's factors from
// proven in place of the window's request to click Factor again.
void PrintPlainReport(const NumberResult& report, const ProvenFactors& proven, std::ostream& out);
// One JSON object on one line: number, lines, factors, candidates, message,
// seconds, kind, and prime_factors, verdicts_exact and listed_factors with
// proven's verdicts.
void PrintJsonReport(const NumberResult& report, const ProvenFactors& proven, std::ostream& out);
// What went wrong, for standard error; nothing when the number was reported.
void PrintFailure(const NumberResult& report, std::ostream& err);

}  // namespace quorbel
