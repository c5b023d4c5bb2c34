#include "engine/factor_command.h"

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/factor_run.h"
#include "numbers/run_error.h"

namespace quorbel {

namespace {

constexpr std::size_t kMostDigits = 27;

enum class Reading { kWhole, kRefused, kTooLarge };

struct NumberReading {
  Reading kind;
  Decimal value;  // the whole number at the text's own scale, when kind is kWhole
};

// The number box read as a whole number. Text that is not a number, or whose
// value has a fraction, is refused; a number beyond the Decimal range is too
// large.
NumberReading ReadWholeNumber(const std::string& text) {
  if (!IsNumericText(text)) return {Reading::kRefused, {}};
  try {
    const Decimal value = Decimal::FromText(text);
    if (!value.IsWhole()) return {Reading::kRefused, {}};
    return {Reading::kWhole, value};
  } catch (const RunError& refusal) {
    const bool tooLarge = refusal.Number() == static_cast<int>(ErrorNumber::kOverflow);
    return {tooLarge ? Reading::kTooLarge : Reading::kRefused, {}};
  }
}

RunOutcome Refused(Refusal why) {
  RunOutcome outcome;
  outcome.refusal = why;
  return outcome;
}

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Checks the number box, hands over a pending root or a fresh test number,
// and factors what the box then holds.
RunOutcome FactorNumberBox(const RunHost& host) {
  WindowState& state = host.inputs.State();
  const std::string typed = host.inputs.NumberText();
  const NumberReading reading = ReadWholeNumber(typed);
  if (reading.kind == Reading::kRefused) return Refused(Refusal::kNotWholeNumber);
  if (reading.kind == Reading::kTooLarge || TrimSpaces(typed).size() > kMostDigits) {
    host.report.ShowMessage(kTooLongMessage);
    return Refused(Refusal::kTooLong);
  }
  if (state.bRootPending) {
    if (state.vRoot > 0) {
      host.inputs.SetNumberText(state.vRoot.ToText());
      state.vRoot = 0;
    }
    state.bRootPending = false;
  }
  if (state.bCtrl) host.inputs.NewTestNumber();

  const NumberReading current = ReadWholeNumber(host.inputs.NumberText());
  if (current.kind != Reading::kWhole) return Refused(Refusal::kNotWholeNumber);
  Decimal N = current.value.Floor();  // at scale 0
  return FactorNumber(N, host);
}

}  // namespace

RunOutcome FactorCommand(const RunHost& host) {
  WindowState& state = host.inputs.State();
  host.report.ClearReport();
  host.report.SetProgressCaption("");
  host.report.SetFactorsText("");
  state.bCancel = false;
  state.bNonprime = false;
  host.chrome.SetRunControlsLocked(true);
  host.chrome.SetHint("Evaluating... \r\nPress Esc to stop");

  RunOutcome outcome = FactorNumberBox(host);

  host.chrome.SetRunControlsLocked(false);
  host.chrome.SetHint("");
  host.chrome.FocusNewNumberButton();
  return outcome;
}

std::optional<RunOutcome> FactorTest(const std::string& selected, const RunHost& host) {
  // A number the Decimal reading refuses, or one with a fraction, is no
  // factor to test.
  NumberReading reading = ReadWholeNumber(selected);
  if (reading.kind != Reading::kWhole) return std::nullopt;
  host.inputs.State().bTestFactor = true;
  host.inputs.SetNumberText(selected);
  return FactorNumber(reading.value, host);
}

bool IsFactorToTest(const std::string& selected) { return ReadWholeNumber(selected).kind == Reading::kWhole; }

}  // namespace quorbel
