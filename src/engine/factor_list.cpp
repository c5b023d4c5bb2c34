/*
 * Closes a successful search: it judges each factor, settles the run's kind from the verdicts,
 * publishes the list, then multiplies the factors back as a check. A single nonprime is enough to
 * make the kind kNonprimes.
 */
#include "engine/factor_list.h"

#include <utility>

#include "engine/prime_verdict.h"
#include "engine/step_writing.h"

namespace quorbel {

namespace {

Decimal ProductOfFactorList(const std::vector<Decimal>& vFactors, EventPump& pump) {
  Decimal vProduct = 0;
  for (const Decimal& factor : vFactors) {
    // Zero means nothing multiplied yet, so 2, 3, 5 go 2, 6, 30, and an empty list gives 0.
    vProduct = vProduct == 0 ? factor : factor * vProduct;
    pump.Turn();
  }
  return vProduct;
}

}  // namespace

void ReportFactorList(const std::vector<Decimal>& vFactors, const RunRequest& run, RunOutcome& outcome) {
  RunFlags& flags = run.flags;
  std::vector<ListedFactor> listed;
  for (const Decimal& factor : vFactors) {
    const bool prime = JudgedPrime(factor, run);
    if (!prime) flags.bNonprime = true;
    listed.push_back({factor, prime});
    run.pump.Turn();
  }

  WriteStep(StepKind::kBlank, outcome, run.events);
  if (flags.bNonprime) {
    outcome.kind = OutcomeKind::kNonprimes;
    WriteStep(StepKind::kSomeNonprime, outcome, run.events);
    WriteStep(StepKind::kFactorTestHint, outcome, run.events);
  } else {
    outcome.kind = OutcomeKind::kFactored;
    WriteStep({.kind = StepKind::kAllPrime, .value = Decimal(static_cast<unsigned long long>(vFactors.size()))},
              outcome, run.events);
  }
  outcome.factors = std::move(listed);
  run.events.FactorsListed(outcome.factors);
  // The flag is shared with later runs, so it must not outlive this verdict.
  flags.bNonprime = false;
  WriteStep(StepKind::kBlank, outcome, run.events);
  flags.vRoot = 0;

  const Decimal vProduct = ProductOfFactorList(vFactors, run.pump);
  // The box is read afresh after the pump turns; a RunError raised here reaches FactorNumber,
  // which replaces the kind set above with kError.
  if (Decimal::FromText(run.source.NumberText()) != vProduct)
    WriteStep(StepKind::kProductMismatch, outcome, run.events);
}

}  // namespace quorbel
