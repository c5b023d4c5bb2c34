#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <utility>
#include <vector>

#include "pump/event_pump.h"
#include "primality/random_source.h"

namespace quorbel::testing {

// Gives the draws it was made with, in order, and counts how it is used.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) {}

  void Reseed() override { ++reseeds; }
  float Next() override {
    if (draws_taken >= draws_.size()) {
      ADD_FAILURE() << "more draws than the " << draws_.size() << " scripted";
      return 0;
    }
    return draws_[draws_taken++];
  }

  int reseeds = 0;
  std::size_t draws_taken = 0;

 private:
  std::vector<float> draws_;
};

class CountingPump final : public EventPump {
 public:
  void Turn() override { ++turns; }
  long long turns = 0;
};

// The draw that makes witness w (w up to about 10^5) of any n: the middle of
// the draws whose scaled floor is w - 1, far enough from either end to
// survive rounding to single precision and to 7 digits.
inline float DrawForWitness(double w, double n) { return static_cast<float>((w - 0.5) / (n - 1)); }

}  // namespace quorbel::testing
