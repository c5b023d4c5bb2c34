/*
 * Takes one number through the cheapest answers first: an exact square, then a prime verdict, and
 * only then the square-window search, whose factors go on to the factor list. Each path sets the
 * outcome's kind, and a RunError from any of them is turned into kError at the entry point.
 */
#include "engine/factor_run.h"

#include "engine/factor_list.h"
#include "engine/prime_verdict.h"
#include "engine/square_window_search.h"
#include "engine/step_writing.h"
#include "numbers/run_error.h"

namespace quorbel {

namespace {

// Reports a perfect square and the verdict on its root.
void ReportPerfectSquare(const Decimal& root, const RunRequest& run, RunOutcome& outcome) {
  outcome.kind = OutcomeKind::kSquare;
  WriteStep({.kind = StepKind::kPerfectSquare, .value = root}, outcome, run.events);
  WriteStep(StepKind::kBlank, outcome, run.events);
  if (!JudgedPrime(root, run)) {
    WriteStep(StepKind::kFactorRootHint, outcome, run.events);
    // Left set in the shared flags, so it outlasts this run.
    run.flags.bRootPending = true;
  } else {
    // The root is listed twice because the number is its square: 49 gives 7 and 7.
    outcome.factors = {{root, true}, {root, true}};
    run.events.FactorsListed(outcome.factors);
  }
}

// Reports N as prime, quoting the number box as it stands, when it is judged so.
bool ReportedPrime(const Decimal& N, const RunRequest& run, RunOutcome& outcome) {
  if (!JudgedPrime(N, run)) return false;
  outcome.kind = OutcomeKind::kPrime;
  WriteStep({.kind = StepKind::kPrime, .quoted = run.source.NumberText()}, outcome, run.events);
  WriteStep(StepKind::kBlank, outcome, run.events);
  run.flags.vRoot = 0;
  return true;
}

void RunToEnd(Decimal N, const RunRequest& run, RunOutcome& outcome) {
  if (N.IsEmpty()) N = 0;
  const Decimal root = Decimal::FromDouble(Power(N.ToDouble(), 0.5));
  run.flags.vRoot = root;
  // The root comes from a double, so it is multiplied back exactly. The floor test turns away
  // fractional roots: 2.25 has root 1.5, which squares back but is not whole. An N of 0 passes as
  // a square.
  if (root * root == N && root == root.Floor()) {
    ReportPerfectSquare(root, run, outcome);
    return;
  }
  if (ReportedPrime(N, run, outcome)) return;
  if (const auto factors = SquareWindowSearch(N, run, outcome)) {
    ReportFactorList(*factors, run, outcome);
  } else {
    // No factor list came back, so the product check is skipped too.
    outcome.kind = OutcomeKind::kStopped;
  }
}

}  // namespace

RunOutcome FactorNumber(const RunRequest& run) {
  RunOutcome outcome;
  try {
    // RunToEnd works on its own copy of N; steps recorded before an error stay in the outcome.
    RunToEnd(run.N, run, outcome);
  } catch (const RunError& raised) {
    outcome.kind = OutcomeKind::kError;
    outcome.error = raised;
  }
  return outcome;
}

}  // namespace quorbel
