/*
 * Runs the engine on the number box or on a selected factor and writes what it reports into the
 * view. Both ways in meet in FactorNumber, which hands the engine this object as source and as
 * listener, so the overrides below are called while the run is still going on. The window state is
 * shared with the run and read live, which lets a cancel set meanwhile take effect.
 */
#include "presenter/run_presenter.h"

#include "engine/factor_run.h"
#include "engine/number_reading.h"
#include "engine/report_text.h"
#include "engine/run_phrases.h"

namespace quorbel {

namespace {

constexpr int kMostReportLines = 32000;
// The strip shows 0 to 60 marks: a mark past the 60th empties it.
constexpr UInt128 kMarkRound = 61;

}  // namespace

RunPresenter::RunPresenter(RunView& view, WindowState& state, RandomSource& random, PrimeFactorSource& factors,
                           EventPump& pump)
    : view_(view), state_(state), random_(random), factors_(factors), pump_(pump) {}

RunOutcome RunPresenter::FactorCommand() {
  view_.ClearReport();
  ClearProgressMarks();
  view_.SetFactorsText("");
  state_.bCancel = false;
  state_.bNonprime = false;
  view_.SetRunControlsLocked(true);
  view_.SetHint(kRunPhrases.searchingHint);

  // The early returns are inside this call, so the controls are unlocked after a refusal as well
  // as after a run.
  RunOutcome outcome = FactorNumberBox();

  view_.SetRunControlsLocked(false);
  view_.SetHint("");
  view_.FocusNewNumberButton();
  return outcome;
}

RunOutcome RunPresenter::FactorNumberBox() {
  const NumberReading typed = ReadNumberToFactor(view_.NumberText());
  if (typed.refusal) {
    if (*typed.refusal == Refusal::kTooLong) view_.ShowMessage(kRunPhrases.tooLong);
    RunOutcome refused;
    refused.refusal = typed.refusal;
    return refused;
  }
  // The typed text has passed its check by now; a refusal above leaves the root pending. A root
  // that is not positive leaves the box as it is.
  if (state_.bRootPending) {
    if (state_.vRoot > 0) {
      view_.SetNumberText(state_.vRoot.ToText());
      state_.vRoot = 0;
    }
    state_.bRootPending = false;
  }
  if (state_.bCtrl) view_.NewTestNumber();

  // The box as it now stands: the root handed over or the fresh test number.
  const std::optional<Decimal> current = ReadWholeNumber(view_.NumberText());
  if (!current) return {};
  return FactorNumber(current->Floor());
}

std::optional<RunOutcome> RunPresenter::FactorSelected(const std::string& selected) {
  const std::optional<Decimal> factor = ReadWholeNumber(selected);
  if (!factor) return std::nullopt;
  // Set only once the text has proved a whole number, so a refused selection changes nothing.
  state_.bTestFactor = true;
  view_.SetNumberText(selected);
  return FactorNumber(*factor);
}

RunOutcome RunPresenter::FactorNumber(const Decimal& N) {
  // The qualified name reaches the engine's function; the bare one would find this method.
  RunOutcome outcome = quorbel::FactorNumber({N, *this, state_, random_, factors_, pump_, *this});
  if (view_.ReportLineCount() > kMostReportLines) view_.RemoveOldestReportLine();
  if (view_.ReportLineCount() >= 1) view_.ShowLastReportLine();
  if (outcome.error) view_.ShowMessage(outcome.error->Description());
  return outcome;
}

void RunPresenter::ClearProgressMarks() {
  marks_ = 0;
  view_.ShowProgressMarks(marks_);
}

void RunPresenter::Step(const ReportStep& step) { view_.AddReportLine(ReportLine(step)); }

void RunPresenter::Counted(UInt128 candidates) { view_.ShowProgressCount(Decimal::FromParts(candidates, 0, false)); }

void RunPresenter::Marked(UInt128 marks) {
  // Taking the remainder first keeps the sum at 120 or less, so it cannot overflow. With 58 marks
  // shown, 5 more make 63 and leave 2.
  marks_ = static_cast<int>((static_cast<UInt128>(marks_) + marks % kMarkRound) % kMarkRound);
  view_.ShowProgressMarks(marks_);
}

void RunPresenter::LiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) {
  view_.ShowLiveValues(diff, sqr, psq);
}

void RunPresenter::FactorsListed(const std::vector<ListedFactor>& factors) {
  view_.SetFactorsText(FactorLine(factors));
}

}  // namespace quorbel
