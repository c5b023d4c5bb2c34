#include "engine/factor_list.h"

#include <string>
#include <utility>

#include "engine/prime_verdict.h"
#include "engine/report_text.h"
#include "engine/step_writing.h"

namespace quorbel {

namespace {

Decimal ProductOfFactorList(const std::vector<Decimal>& vFactors, EventPump& pump) {
  Decimal vProduct = 0;
  for (const Decimal& factor : vFactors) {
    vProduct = vProduct == 0 ? factor : factor * vProduct;
    pump.Turn();
  }
  return vProduct;
}

}  // namespace

void ReportFactorList(const std::vector<Decimal>& vFactors, const RunHost& host, RunOutcome& outcome) {
  WindowState& state = host.inputs.State();
  std::vector<ListedFactor> listed;
  for (const Decimal& factor : vFactors) {
    const bool prime = JudgedPrime(factor, host);
    if (!prime) state.bNonprime = true;
    listed.push_back({factor.ToText(), prime});
    host.pump.Turn();
  }

  WriteStep(StepKind::kBlank, outcome, host.report);
  if (state.bNonprime) {
    outcome.kind = OutcomeKind::kNonprimes;
    WriteStep(StepKind::kSomeNonprime, outcome, host.report);
    WriteStep(StepKind::kFactorTestHint, outcome, host.report);
  } else {
    outcome.kind = OutcomeKind::kFactored;
    WriteStep({.kind = StepKind::kAllPrime, .value = std::to_string(vFactors.size())}, outcome, host.report);
  }
  outcome.factors = std::move(listed);
  host.report.SetFactorsText(FactorLine(outcome.factors));
  state.bNonprime = false;
  WriteStep(StepKind::kBlank, outcome, host.report);
  state.vRoot = 0;

  const Decimal vProduct = ProductOfFactorList(vFactors, host.pump);
  if (NumberBoxValue(host.inputs) != vProduct) WriteStep(StepKind::kProductMismatch, outcome, host.report);
}

}  // namespace quorbel
