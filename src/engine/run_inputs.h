#pragma once

#include <string>

#include "engine/prime_factor_source.h"
#include "engine/window_state.h"
#include "numbers/decimal.h"
#include "primality/random_source.h"

namespace quorbel {

// What a run reads from its host: the number box, the settings, the window
// state and the sources of random draws and prime factors.
class RunInputs {
 public:
  virtual ~RunInputs() = default;

  virtual WindowState& State() = 0;
  virtual RandomSource& Random() = 0;
  // The prime factors that let a search count quiet candidates unevaluated.
  virtual PrimeFactorSource& Factorizer() { return LibraryPrimeFactors(); }

  virtual std::string NumberText() = 0;                     // txN
  virtual void SetNumberText(const std::string& text) = 0;  // raises the change handling
  virtual std::string CenterText() = 0;                     // txCenter
  virtual bool SquareRootModeChosen() = 0;                  // optSqr rather than optPer
  // Writes the next test number into the number box.
  virtual void NewTestNumber();
};

// The number box read as a Decimal.
Decimal NumberBoxValue(RunInputs& inputs);

}  // namespace quorbel
