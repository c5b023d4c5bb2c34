#include "recording_window.h"

#include <string>
#include <utility>

#include "engine/progress_text.h"

namespace quorbel::testing {

ChosenDraws::ChosenDraws(std::vector<float> chosen, std::uint32_t seed)
    : chosen_(std::move(chosen)), stream_(seed) {}

void ChosenDraws::Choose(std::vector<float> chosen) {
  chosen_ = std::move(chosen);
  nextChosen_ = 0;
}

float ChosenDraws::Next() {
  // The stream's 24 high bits, scaled: a float in [0, 1), never 1.
  const float draw = nextChosen_ < chosen_.size()
                         ? chosen_[nextChosen_++]
                         : static_cast<float>(stream_() >> 8) / 16777216.0F;
  drawn.push_back(draw);
  return draw;
}

float DrawForWitness(std::uint64_t a, std::uint64_t n) {
  // floor((n - 1) * r) + 1 = a for r in the middle of its interval.
  return static_cast<float>((static_cast<double>(a) - 0.5) / static_cast<double>(n - 1));
}

void RecordingWindow::Turn() {
  ++turns;
  if (onTurn) onTurn();
}

void RecordingWindow::SetNumberText(const std::string& text) {
  numberText = text;
  state.vRoot = 0;  // the number box's change handling forgets the root
}

void RecordingWindow::SetLiveValues(const Decimal& diff, const Decimal& sqr, const Decimal& psq) {
  liveValues.push_back({diff.ToText(), sqr.ToText(), psq.ToText()});
}

void RecordingWindow::NewTestNumber() {
  ++testNumbersMade;
  SetNumberText(nextTestNumber);
}

std::string RecordingWindow::ProgressToolTipText() const { return ProgressToolTip(progressCount); }

long long RecordingWindow::Candidates() const { return progressCount.ToInt32(); }

}  // namespace quorbel::testing
