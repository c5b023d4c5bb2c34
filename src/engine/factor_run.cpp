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
void ReportPerfectSquare(WindowOps& window) {
  WindowState& state = window.State();
  const std::string root = state.vRoot.ToText();
  window.AddReportLine("Perfect Square: " + root + " * " + root);
  window.AddReportLine("");
  if (!JudgedPrime(state.vRoot, window)) {
    window.AddReportLine("To factor the root, click Factor again.");
    state.bRootPending = true;
  } else {
    window.SetFactorsText(root + " * " + root);
  }
}

// Reports N as prime, quoting the number box as it stands, when it is judged so.
bool ReportedPrime(const Decimal& N, WindowOps& window) {
  if (!JudgedPrime(N, window)) return false;
  window.AddReportLine("Prime: 1 * " + window.NumberText());
  window.AddReportLine("");
  window.State().vRoot = 0;
  return true;
}

void RunToEnd(Decimal& N, WindowOps& window) {
  WindowState& state = window.State();
  if (N.IsEmpty()) N = 0;
  state.vRoot = Decimal::FromDouble(Power(N.ToDouble(), 0.5));
  if (state.vRoot * state.vRoot == N && state.vRoot == state.vRoot.Floor()) {
    ReportPerfectSquare(window);
    return;
  }
  if (ReportedPrime(N, window)) return;
  if (const auto factors = SquareWindowSearch(N, window)) ReportFactorList(*factors, window);
}

void EndRun(WindowOps& window, const std::optional<RunError>& error) {
  if (window.ReportLineCount() > kMostReportLines) window.RemoveOldestReportLine();
  if (window.ReportLineCount() >= 1) window.ShowLastReportLine();
  if (error) window.ShowMessage(error->Description());
}

}  // namespace

void FactorNumber(Decimal& N, WindowOps& window) {
  std::optional<RunError> error;
  try {
    RunToEnd(N, window);
  } catch (const RunError& raised) {
    error = raised;
  }
  EndRun(window, error);
}

}  // namespace quorbel
