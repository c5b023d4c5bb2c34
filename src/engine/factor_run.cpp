#include "engine/factor_run.h"

#include <optional>
#include <string>

#include "engine/factor_list.h"
#include "engine/prime_verdict.h"
#include "engine/report_text.h"
#include "engine/square_window_search.h"
#include "engine/step_writing.h"
#include "numbers/run_error.h"

namespace quorbel {

namespace {

constexpr int kMostReportLines = 32000;

// Reports a perfect square and the verdict on its root.
void ReportPerfectSquare(const RunHost& host, RunOutcome& outcome) {
  WindowState& state = host.inputs.State();
  const std::string root = state.vRoot.ToText();
  outcome.kind = OutcomeKind::kSquare;
  WriteStep({.kind = StepKind::kPerfectSquare, .value = root}, outcome, host.report);
  WriteStep(StepKind::kBlank, outcome, host.report);
  if (!JudgedPrime(state.vRoot, host)) {
    WriteStep(StepKind::kFactorRootHint, outcome, host.report);
    state.bRootPending = true;
  } else {
    outcome.factors = {{root, true}, {root, true}};
    host.report.SetFactorsText(FactorLine(outcome.factors));
  }
}

// Reports N as prime, quoting the number box as it stands, when it is judged so.
bool ReportedPrime(const Decimal& N, const RunHost& host, RunOutcome& outcome) {
  if (!JudgedPrime(N, host)) return false;
  outcome.kind = OutcomeKind::kPrime;
  WriteStep({.kind = StepKind::kPrime, .value = host.inputs.NumberText()}, outcome, host.report);
  WriteStep(StepKind::kBlank, outcome, host.report);
  host.inputs.State().vRoot = 0;
  return true;
}

void RunToEnd(Decimal& N, const RunHost& host, RunOutcome& outcome) {
  WindowState& state = host.inputs.State();
  if (N.IsEmpty()) N = 0;
  state.vRoot = Decimal::FromDouble(Power(N.ToDouble(), 0.5));
  if (state.vRoot * state.vRoot == N && state.vRoot == state.vRoot.Floor()) {
    ReportPerfectSquare(host, outcome);
    return;
  }
  if (ReportedPrime(N, host, outcome)) return;
  if (const auto factors = SquareWindowSearch(N, host, outcome)) {
    ReportFactorList(*factors, host, outcome);
  } else {
    outcome.kind = OutcomeKind::kStopped;
  }
}

void EndRun(const RunHost& host, const std::optional<RunError>& error) {
  if (host.report.ReportLineCount() > kMostReportLines) host.report.RemoveOldestReportLine();
  if (host.report.ReportLineCount() >= 1) host.chrome.ShowLastReportLine();
  if (error) host.report.ShowMessage(error->Description());
}

}  // namespace

RunOutcome FactorNumber(Decimal& N, const RunHost& host) {
  RunOutcome outcome;
  try {
    RunToEnd(N, host, outcome);
  } catch (const RunError& raised) {
    outcome.kind = OutcomeKind::kError;
    outcome.error = raised;
  }
  EndRun(host, outcome.error);
  return outcome;
}

}  // namespace quorbel
