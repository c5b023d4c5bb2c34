#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/run_outcome.h"
#include "engine/run_phrases.h"
#include "numbers/decimal.h"
#include "presenter/run_presenter.h"
#include "presenter/run_view.h"
#include "presenter/window_state.h"
#include "primality/random_source.h"
#include "pump/event_pump.h"
#include "support/random_draws.h"
#include "support/switchable_factors.h"

namespace quorbel::testing {

struct LiveValues {
  std::string diff;
  std::string sqr;
  std::string psq;
  bool operator==(const LiveValues&) const = default;
};

// The controls a run writes, kept as plain values.
struct RecordingReport {
  // The tool tip the real window would show for the last count.
  std::string ProgressToolTipText() const;
  // Candidates counted so far in the run (0 before the first).
  long long Candidates() const;

  std::vector<std::string> lines;  // List1
  std::string factors;             // txFactors
  std::string progressCaption;     // lbProgress
  // The count last shown by the search, when a search ran.
  std::optional<Decimal> candidates;
  std::vector<LiveValues> liveValues;  // every live display, in order
  std::vector<std::string> messages;   // message boxes, in order
};

// What the Factor command does to the controls around its work, in order.
inline const std::vector<std::string> kLockedThenRestored{"lock", std::string("hint:") + kRunPhrases.searchingHint,
                                                          "unlock", "hint:", "focus"};

// A view of the window's runs that records what they do, with the window's
// presenter over it: the number box and settings as values, a test number
// chosen in advance, the recorded report, and the chrome and pump turns as
// lists.
class RecordingHost final : public RunView, public EventPump {
 public:
  explicit RecordingHost(RandomSource& random) : RecordingHost(random, factors) {}
  // Takes the searches' prime factors from factorSource in place of `factors`.
  RecordingHost(RandomSource& random, PrimeFactorSource& factorSource)
      : presenter_(*this, state, random, factorSource, *this) {}

  // The Factor button, the factor test and the factoring run (as a
  // double-click starts it), as the window runs them.
  RunOutcome FactorCommand() { return presenter_.FactorCommand(); }
  std::optional<RunOutcome> FactorTest(const std::string& selected) { return presenter_.FactorTest(selected); }
  RunOutcome FactorNumber(const Decimal& N) { return presenter_.FactorNumber(N); }

  std::string NumberText() override { return numberText; }
  void SetNumberText(const std::string& text) override {
    numberText = text;
    state.vRoot = 0;  // the number box's change handling forgets the root
  }
  void NewTestNumber() override;
  std::string CenterText() override { return centerText; }
  bool SquareRootModeChosen() override { return squareRootMode; }
  void AddReportLine(const std::string& line) override { report.lines.push_back(line); }
  int ReportLineCount() override { return static_cast<int>(report.lines.size()); }
  void ClearReport() override { report.lines.clear(); }
  void RemoveOldestReportLine() override { report.lines.erase(report.lines.begin()); }
  void ShowLastReportLine() override { lineShownLast = static_cast<int>(report.lines.size()) - 1; }
  void FitListScroll() override {}
  void SetFactorsText(const std::string& text) override { report.factors = text; }
  void ShowProgressMarks(int marks) override { report.progressCaption.assign(static_cast<std::size_t>(marks), '/'); }
  void ShowProgressCount(const Decimal& candidates) override { report.candidates = candidates; }
  void ShowLiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) override {
    report.liveValues.push_back({diff.ToText(), sqr.ToText(), psq.ToText()});
  }
  void ShowMessage(const std::string& text) override { report.messages.push_back(text); }
  void SetRunControlsLocked(bool locked) override { controls.push_back(locked ? "lock" : "unlock"); }
  void SetHint(const std::string& caption) override { controls.push_back("hint:" + caption); }
  void FocusNewNumberButton() override { controls.push_back("focus"); }
  void Turn() override;

  long long Candidates() const { return report.Candidates(); }

  WindowState state;
  std::string numberText;                              // txN
  std::string centerText = kRunPhrases.defaultCenter;  // txCenter
  bool squareRootMode = true;                          // optSqr rather than optPer
  RecordingReport report;
  int lineShownLast = -1;             // index of the line last scrolled into view
  std::vector<std::string> controls;  // locking, hint and focus, in order
  std::string nextTestNumber;
  int testNumbersMade = 0;
  long long turns = 0;
  std::function<void()> onTurn;  // runs inside every pump turn, as an event handler would
  SwitchableFactors factors;     // cleared `known`: the search evaluates every candidate

 private:
  RunPresenter presenter_;
};

}  // namespace quorbel::testing
