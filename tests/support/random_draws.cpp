/*
 * Hands tests a predictable random source: either a fixed list alone, or a chosen list that gives
 * way to a seeded stream.
 */
#include "support/random_draws.h"

#include <gtest/gtest.h>

namespace quorbel::testing {

float ScriptedRandom::Next() {
  if (drawsTaken >= draws_.size()) {
    ADD_FAILURE() << "more draws than the " << draws_.size() << " scripted";
    // ADD_FAILURE does not leave the function.
    return 0;
  }
  return draws_[drawsTaken++];
}

ChosenDraws::ChosenDraws(std::vector<float> chosen, std::uint32_t seed) : chosen_(std::move(chosen)), stream_(seed) {}

void ChosenDraws::Choose(std::vector<float> chosen) {
  chosen_ = std::move(chosen);
  // An index left from the old list would skip new draws.
  nextChosen_ = 0;
}

float ChosenDraws::Next() {
  // The stream's 24 high bits, scaled: a float in [0, 1), never 1.
  const float draw =
      nextChosen_ < chosen_.size() ? chosen_[nextChosen_++] : static_cast<float>(stream_() >> 8) / 16777216.0F;
  drawn.push_back(draw);
  return draw;
}

}  // namespace quorbel::testing
