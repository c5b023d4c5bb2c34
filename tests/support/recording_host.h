#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/fixed_inputs.h"
#include "engine/memory_report.h"
#include "engine/run_host.h"
#include "numbers/decimal.h"
#include "primality/random_source.h"
#include "support/random_draws.h"
#include "support/switchable_factors.h"

namespace quorbel::testing {

struct LiveValues {
  std::string diff;
  std::string sqr;
  std::string psq;
  bool operator==(const LiveValues&) const = default;
};

// The in-memory report that also keeps every live display, in order.
class RecordingReport final : public MemoryReport {
 public:
  void SetLiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) override;

  // The tool tip the real window would show for the last count.
  std::string ProgressToolTipText() const;
  // Candidates counted so far in the run (0 before the first).
  long long Candidates() const;

  std::vector<LiveValues> liveValues;
};

// What the Factor command does to the controls around its work, in order.
inline const std::vector<std::string> kLockedThenRestored{"lock", "hint:Evaluating... \r\nPress Esc to stop", "unlock",
                                                          "hint:", "focus"};

// A host of runs that records what the engine does: fixed inputs whose test
// number is chosen, the recording report, and the chrome and pump turns as
// lists.
class RecordingHost final : public FixedInputs, public RunChrome, public EventPump {
 public:
  explicit RecordingHost(RandomSource& random) : FixedInputs(random) { factorSource = &factors; }

  RunHost Host() { return {*this, report, *this, *this}; }

  void NewTestNumber() override;
  void Turn() override;
  void SetRunControlsLocked(bool locked) override { controls.push_back(locked ? "lock" : "unlock"); }
  void SetHint(const std::string& caption) override { controls.push_back("hint:" + caption); }
  void FocusNewNumberButton() override { controls.push_back("focus"); }
  void ShowLastReportLine() override { lineShownLast = static_cast<int>(report.lines.size()) - 1; }

  long long Candidates() const { return report.Candidates(); }

  RecordingReport report;
  int lineShownLast = -1;             // index of the line last scrolled into view
  std::vector<std::string> controls;  // locking, hint and focus, in order
  std::string nextTestNumber;
  int testNumbersMade = 0;
  long long turns = 0;
  std::function<void()> onTurn;  // runs inside every pump turn, as an event handler would
  SwitchableFactors factors;     // cleared `known`: the search evaluates every candidate
};

}  // namespace quorbel::testing
