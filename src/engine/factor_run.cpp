/*
 * Takes a number through the cheap answers first, perfect square and then prime, and searches only
 * when both fail. The window state's vRoot is set at the start of a run and carries a composite
 * root over to the next Factor command. Success and failure both finish in EndRun.
 */
#include "engine/factor_run.h"

#include <optional>
#include <string>

#include "engine/factor_list.h"
#include "engine/prime_verdict.h"
#include "engine/square_window_search.h"
#include "numbers/run_error.h"

namespace quorbel {

namespace {

constexpr int kMostReportLines = 32000;

// Reports a perfect square and the verdict on its root.
void ReportPerfectSquare(const RunHost& host) {
  WindowState& state = host.inputs.State();
  const std::string root = state.vRoot.ToText();
  host.report.AddReportLine("Perfect Square: " + root + " * " + root);
  host.report.AddReportLine("");
  if (!JudgedPrime(state.vRoot, host)) {
    host.report.AddReportLine("To factor the root, click Factor again.");
    // Leaves vRoot set as well: the next Factor command puts it in the number box.
    state.bRootPending = true;
  } else {
    host.report.SetFactorsText(root + " * " + root);
  }
}

// Reports N as prime, quoting the number box as it stands, when it is judged so.
bool ReportedPrime(const Decimal& N, const RunHost& host) {
  if (!JudgedPrime(N, host)) return false;
  host.report.AddReportLine("Prime: 1 * " + host.inputs.NumberText());
  host.report.AddReportLine("");
  host.inputs.State().vRoot = 0;
  return true;
}

void RunToEnd(Decimal& N, const RunHost& host) {
  WindowState& state = host.inputs.State();
  if (N.IsEmpty()) N = 0;
  state.vRoot = Decimal::FromDouble(Power(N.ToDouble(), 0.5));
  // The root comes from floating point, so it is multiplied back to confirm it: 36 gives 6, and 6
  // * 6 is 36. The floor comparison turns away fractional roots.
  if (state.vRoot * state.vRoot == N && state.vRoot == state.vRoot.Floor()) {
    ReportPerfectSquare(host);
    return;
  }
  if (ReportedPrime(N, host)) return;
  // A search that returns nothing writes no factor list.
  if (const auto factors = SquareWindowSearch(N, host)) ReportFactorList(*factors, host);
}

void EndRun(const RunHost& host, const std::optional<RunError>& error) {
  if (host.report.ReportLineCount() > kMostReportLines) host.report.RemoveOldestReportLine();
  if (host.report.ReportLineCount() >= 1) host.chrome.ShowLastReportLine();
  // Shown last, when the report has already been trimmed and scrolled.
  if (error) host.report.ShowMessage(error->Description());
}

}  // namespace

void FactorNumber(Decimal& N, const RunHost& host) {
  std::optional<RunError> error;
  try {
    RunToEnd(N, host);
  } catch (const RunError& raised) {
    error = raised;
  }
  EndRun(host, error);
}

}  // namespace quorbel
