#pragma once

#include <optional>
#include <string>

#include "engine/prime_factor_source.h"
#include "engine/run_outcome.h"
#include "engine/run_request.h"
#include "numbers/decimal.h"
#include "presenter/run_view.h"
#include "presenter/window_state.h"
#include "primality/random_source.h"
#include "pump/event_pump.h"

namespace quorbel {

// The window's side of a run: the Factor button's rules and the factor
// test around the engine's run, the live state the run asks for, and the
// run's events written into the view. It keeps the progress strip's
// marks, which each run adds to and only the Factor button clears.
class RunPresenter final : private RunSource, private RunEvents {
 public:
  RunPresenter(RunView& view, WindowState& state, RandomSource& random, PrimeFactorSource& factors, EventPump& pump);

  // The Factor button: clears the last report, locks the inputs, checks the
  // number box, hands over a pending root or a fresh test number (Ctrl) and
  // factors what the box then holds; then unlocks and focuses New #. The
  // outcome has no kind, and says why, when the box was refused.
  RunOutcome FactorCommand();

  // The factor test: the text selected in the factor box, when it is a whole
  // number, goes into the number box and is factored at once, below the
  // report and with the controls as they are, stopping at its first
  // divisor. Nothing when the text is no whole number and nothing ran.
  std::optional<RunOutcome> FactorSelected(const std::string& selected);

  // The factoring run on N as the window hosts it, with the run end: the
  // report kept to 32000 lines and more, its last line shown, and an error
  // told in a message box.
  RunOutcome FactorNumber(const Decimal& N);

 private:
  RunOutcome FactorNumberBox();
  void ClearProgressMarks();

  // RunSource.
  std::string NumberText() override { return view_.NumberText(); }
  std::string CenterText() override { return view_.CenterText(); }
  bool SquareRootMode() override { return view_.SquareRootModeChosen(); }
  bool Walk() override { return state_.bLiveUpdate; }
  bool Cancelled() override { return state_.bCancel; }

  // RunEvents.
  void Step(const ReportStep& step) override;
  void Counted(UInt128 candidates) override;
  void Marked(UInt128 marks) override;
  void LiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) override;
  void FactorsListed(const std::vector<ListedFactor>& factors) override;
  void LinesToFit() override { view_.FitListScroll(); }

  RunView& view_;
  WindowState& state_;
  RandomSource& random_;
  PrimeFactorSource& factors_;
  EventPump& pump_;
  int marks_ = 0;
};

}  // namespace quorbel
