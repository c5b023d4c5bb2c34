#pragma once

#include <string>

#include "engine/prime_factor_source.h"
#include "engine/window_state.h"
#include "pump/event_pump.h"
#include "numbers/decimal.h"
#include "primality/random_source.h"

namespace quorbel {

// What the factoring engine needs of the window. The real window implements it
// over its widgets; tests implement it with a recording fake.
class WindowOps : public EventPump {
 public:
  virtual WindowState& State() = 0;
  virtual RandomSource& Random() = 0;
  // The prime factors that let a search count quiet candidates unevaluated.
  virtual PrimeFactorSource& Factorizer() { return LibraryPrimeFactors(); }

  // Report list.
  virtual void AddReportLine(const std::string& line) = 0;
  virtual int ReportLineCount() = 0;
  virtual void ClearReport() = 0;
  virtual void RemoveOldestReportLine() = 0;
  // Scrolls the last line into view and leaves nothing selected.
  virtual void ShowLastReportLine() = 0;
  // Fits the list's horizontal scroll range to its widest line.
  virtual void FitListScroll() = 0;

  // Number box, factor box and settings.
  virtual std::string NumberText() = 0;
  virtual void SetNumberText(const std::string& text) = 0;  // raises the change handling
  virtual void SetFactorsText(const std::string& text) = 0;
  virtual std::string CenterText() = 0;
  virtual bool SquareRootModeChosen() = 0;

  // Progress strip: caption and the candidate count shown in its tool tip.
  virtual std::string ProgressCaption() = 0;
  virtual void SetProgressCaption(const std::string& caption) = 0;
  virtual void SetProgressCount(const Decimal& candidates) = 0;
  // Live display of the current candidate.
  virtual void SetLiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) = 0;

  // Factor command around a run.
  virtual void SetRunControlsLocked(bool locked) = 0;  // Command1/Command2 disabled, txN/txCenter locked
  virtual void SetHint(const std::string& caption) = 0;  // Label1
  virtual void FocusNewNumberButton() = 0;               // Command2
  virtual void NewTestNumber() = 0;
  virtual void ShowMessage(const std::string& text) = 0;  // modal, information icon, OK

 protected:
  ~WindowOps() = default;
};

}  // namespace quorbel
