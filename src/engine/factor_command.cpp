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
  Decimal value;  // the whole number, at scale 0, when kind is kWhole
};

// The number box read as a whole number. Text that is not a number, or whose
// value has a fraction, is refused; a number beyond the Decimal range is too
// large.
NumberReading ReadWholeNumber(const std::string& text) {
  if (!IsNumericText(text)) return {Reading::kRefused, {}};
  try {
    const Decimal value = Decimal::FromText(text);
    if (!value.IsWhole()) return {Reading::kRefused, {}};
    return {Reading::kWhole, value.Floor()};
  } catch (const RunError& refusal) {
    const bool tooLarge = refusal.Number() == static_cast<int>(ErrorNumber::Overflow);
    return {tooLarge ? Reading::kTooLarge : Reading::kRefused, {}};
  }
}

std::string_view TrimBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Checks the number box, hands over a pending root or a fresh test number,
// and factors what the box then holds.
void FactorNumberBox(WindowOps& window) {
  WindowState& state = window.State();
  const std::string typed = window.NumberText();
  const NumberReading reading = ReadWholeNumber(typed);
  if (reading.kind == Reading::kRefused) return;
  if (reading.kind == Reading::kTooLarge || TrimBlanks(typed).size() > kMostDigits) {
    window.ShowMessage(kTooLongMessage);
    return;
  }
  if (state.bRootPending) {
    if (state.vRoot > 0) {
      window.SetNumberText(state.vRoot.ToText());
      state.vRoot = 0;
    }
    state.bRootPending = false;
  }
  if (state.bCtrl) window.NewTestNumber();

  NumberReading current = ReadWholeNumber(window.NumberText());
  if (current.kind == Reading::kWhole) FactorNumber(current.value, window);
}

}  // namespace

void FactorCommand(WindowOps& window) {
  WindowState& state = window.State();
  window.ClearReport();
  window.SetProgressCaption("");
  window.SetFactorsText("");
  state.bCancel = false;
  state.bNonprime = false;
  window.SetRunControlsLocked(true);
  window.SetHint("Evaluating... \r\nPress Esc to stop");

  FactorNumberBox(window);

  window.SetRunControlsLocked(false);
  window.SetHint("");
  window.FocusNewNumberButton();
}

}  // namespace quorbel
