#pragma once

#include <optional>
#include <string>

#include "cli/proven_factors.h"
#include "engine/run_outcome.h"

namespace quorbel {

// Whether the run was a perfect square whose root failed the test: the
// window then asks for Factor to be clicked again, and the factor box stays
// empty.
bool RootLeftUnfactored(const RunOutcome& outcome);

// The factor line that ends such a report on the command line in place of
// the window's request: N's proven primes, smallest first, each as often as
// it divides N ("2 * 2 * 3 * 3" for 36), or the root twice for 0 and 1,
// which have no primes. None for any other run, or when N's primes are not
// known.
std::optional<std::string> RootFactorLine(const RunOutcome& outcome, const ProvenFactors& proven);

}  // namespace quorbel
