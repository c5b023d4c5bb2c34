/*
 * Derives the recorded progress readings from the last count, and stands in for new test numbers
 * and pump turns.
 */
#include "support/recording_host.h"

#include "engine/progress_text.h"
#include "support/test_readings.h"

namespace quorbel::testing {

std::string RecordingReport::ProgressToolTipText() const { return ProgressToolTip(candidates.value_or(Decimal())); }

long long RecordingReport::Candidates() const { return ToInt32(candidates.value_or(Decimal(0))); }

void RecordingHost::NewTestNumber() {
  ++testNumbersMade;
  SetNumberText(nextTestNumber);
}

void RecordingHost::Turn() {
  // Counted before the hook runs, so onTurn already sees its own turn.
  ++turns;
  if (onTurn) onTurn();
}

}  // namespace quorbel::testing
