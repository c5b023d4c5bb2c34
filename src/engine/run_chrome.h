#pragma once

#include <string>

namespace quorbel {

// The window around a run: its controls, hint and the report list's view.
// Each does nothing by default, so a host without a window overrides none.
class RunChrome {
 public:
  virtual ~RunChrome() = default;

  virtual void SetRunControlsLocked(bool) {}   // Command1/Command2 disabled, txN/txCenter locked
  virtual void SetHint(const std::string&) {}  // Label1
  virtual void FocusNewNumberButton() {}       // Command2
  // Scrolls the last report line into view and leaves nothing selected.
  virtual void ShowLastReportLine() {}
  // Fits the report list's horizontal scroll range to its widest line.
  virtual void FitListScroll() {}
};

}  // namespace quorbel
