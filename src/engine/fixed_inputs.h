#pragma once

#include <string>

#include "engine/prime_factor_source.h"
#include "engine/run_inputs.h"
#include "engine/window_state.h"
#include "primality/random_source.h"

namespace quorbel {

// A run's inputs held as plain values, for hosts without a window: a fresh
// window state, the number box and the settings.
class FixedInputs : public RunInputs {
 public:
  explicit FixedInputs(RandomSource& random) : random_(random) {}

  WindowState& State() override { return state; }
  RandomSource& Random() override { return random_; }
  PrimeFactorSource& Factorizer() override { return *factorSource; }
  std::string NumberText() override { return numberText; }
  void SetNumberText(const std::string& text) override {
    numberText = text;
    state.vRoot = 0;  // the number box's change handling forgets the root
  }
  std::string CenterText() override { return centerText; }
  bool SquareRootModeChosen() override { return squareRootMode; }

  WindowState state;
  std::string numberText;           // txN
  std::string centerText = "1.76";  // txCenter
  bool squareRootMode = true;       // optSqr rather than optPer
  PrimeFactorSource* factorSource = &LibraryPrimeFactors();

 private:
  RandomSource& random_;
};

}  // namespace quorbel
