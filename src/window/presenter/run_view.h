#pragma once

#include <string>

#include "numbers/decimal.h"

namespace quorbel {

// The controls a run's presenter reads and writes: the number box, the
// settings, the report list, the factor box, the progress strip, the live
// display, messages, locking, the hint and the focus.
class RunView {
 public:
  virtual ~RunView() = default;

  virtual std::string NumberText() = 0;                     // txN
  virtual void SetNumberText(const std::string& text) = 0;  // raises the change handling
  virtual void NewTestNumber() = 0;                         // writes the next test number into txN
  virtual std::string CenterText() = 0;                     // txCenter
  virtual bool SquareRootModeChosen() = 0;                  // optSqr rather than optPer

  virtual void AddReportLine(const std::string& line) = 0;  // List1
  virtual int ReportLineCount() = 0;
  virtual void ClearReport() = 0;
  virtual void RemoveOldestReportLine() = 0;
  // Scrolls the last report line into view and leaves nothing selected.
  virtual void ShowLastReportLine() = 0;
  // Fits the report list's horizontal scroll range to its widest line.
  virtual void FitListScroll() = 0;

  virtual void SetFactorsText(const std::string& text) = 0;  // txFactors
  // The progress strip: its marks (0 to 60) and its count of candidates.
  virtual void ShowProgressMarks(int marks) = 0;
  virtual void ShowProgressCount(const Decimal& candidates) = 0;
  // The live display of the current candidate.
  virtual void ShowLiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) = 0;
  virtual void ShowMessage(const std::string& text) = 0;  // modal, information icon, OK

  virtual void SetRunControlsLocked(bool locked) = 0;    // Command1/Command2 disabled, txN/txCenter locked
  virtual void SetHint(const std::string& caption) = 0;  // Label1
  virtual void FocusNewNumberButton() = 0;               // Command2
};

}  // namespace quorbel
