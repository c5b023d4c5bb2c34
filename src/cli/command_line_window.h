#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/window_ops.h"
#include "engine/window_state.h"
#include "numbers/decimal.h"
#include "primality/random_source.h"

namespace quorbel {

// The window operations without a window: a fresh window state, the number
// and settings given on the command line, and a record of what the run wrote
// into the report, the factor box and message boxes. Its event pump turns an
// interrupt into Esc, and so does the turn past a budget when one is given.
class CommandLineWindow final : public WindowOps {
 public:
  CommandLineWindow(RandomSource& random, std::string number, std::string center, bool squareRootMode,
                    long long turnBudget = 0);

  WindowState& State() override { return state_; }
  RandomSource& Random() override { return random_; }
  void Turn() override;

  void AddReportLine(const std::string& line) override { report_.push_back(line); }
  int ReportLineCount() override { return static_cast<int>(report_.size()); }
  void ClearReport() override { report_.clear(); }
  void RemoveOldestReportLine() override { report_.erase(report_.begin()); }
  void ShowLastReportLine() override {}
  void FitListScroll() override {}

  std::string NumberText() override { return number_; }
  void SetNumberText(const std::string& text) override;
  void SetFactorsText(const std::string& text) override { factors_ = text; }
  std::string CenterText() override { return center_; }
  bool SquareRootModeChosen() override { return squareRootMode_; }

  std::string ProgressCaption() override { return progressCaption_; }
  void SetProgressCaption(const std::string& caption) override { progressCaption_ = caption; }
  void SetProgressCount(const Decimal& candidates) override { candidates_ = candidates; }
  void SetLiveValues(const Decimal&, const Decimal&, const Decimal&) override {}

  void SetRunControlsLocked(bool) override {}
  void SetHint(const std::string&) override {}
  void FocusNewNumberButton() override {}
  void NewTestNumber() override;
  void ShowMessage(const std::string& text) override { message_ = text; }

  const std::vector<std::string>& Report() const { return report_; }
  const std::string& Factors() const { return factors_; }
  // The count last shown by the search, when the search ran.
  const std::optional<Decimal>& Candidates() const { return candidates_; }
  const std::optional<std::string>& Message() const { return message_; }

 private:
  WindowState state_;
  RandomSource& random_;
  std::string number_;
  std::string center_;
  bool squareRootMode_;
  std::vector<std::string> report_;
  std::string factors_;
  std::string progressCaption_;
  std::optional<Decimal> candidates_;
  std::optional<std::string> message_;
  long long turnBudget_;
  long long turns_ = 0;
};

}  // namespace quorbel
