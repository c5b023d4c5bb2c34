/*
 * Builds the factor line from the run's steps: without a root hint step there is none, and
 * otherwise the perfect square's root decides between the 0 and 1 case and the proven primes.
 */
#include "cli/square_factors.h"

#include <algorithm>

#include "cli/prime_list.h"

namespace quorbel {

bool RootLeftUnfactored(const RunOutcome& outcome) {
  return std::any_of(outcome.steps.begin(), outcome.steps.end(),
                     [](const ReportStep& step) { return step.kind == StepKind::kFactorRootHint; });
}

std::optional<std::string> RootFactorLine(const RunOutcome& outcome, const ProvenFactors& proven) {
  if (!RootLeftUnfactored(outcome)) return std::nullopt;
  const auto square = std::find_if(outcome.steps.begin(), outcome.steps.end(),
                                   [](const ReportStep& step) { return step.kind == StepKind::kPerfectSquare; });
  if (square != outcome.steps.end()) {
    const Decimal& root = square->value;
    // Settled before proven.primes is looked at, which is none when N is 0: a root of 0 gives "0 *
    // 0".
    if (root.Scale() == 0 && (root == 0 || root == 1)) return root.ToText() + " * " + root.ToText();
  }
  if (!proven.primes) return std::nullopt;
  return PrimeListText(*proven.primes, " * ");
}

}  // namespace quorbel
