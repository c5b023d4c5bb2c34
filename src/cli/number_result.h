#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cli/progress_meter.h"
#include "engine/prime_factor_source.h"
#include "engine/remembering_factor_source.h"
#include "engine/run_outcome.h"
#include "engine/run_phrases.h"

namespace quorbel {

// How each number of a --report run is factored.
struct RunSettings {
  std::string center = kRunPhrases.defaultCenter;  // txCenter
  bool percent = false;                            // optPer chosen in place of optSqr
  bool walk = false;                               // live update on: every candidate evaluated
  std::optional<std::uint64_t> seed;               // fixes every number's stream by its position
  // Pump turns after which the run is stopped as by Esc; 0 for none. The
  // fuzz target's bound, so that only a step that never turns the pump
  // shows as a hang.
  long long turnBudget = 0;
  // Where the search's candidate count is shown while it runs, if anywhere.
  ProgressMeter* progress = nullptr;
};

// What the run left behind for one number.
struct NumberResult {
  std::string number;
  RunOutcome outcome;                  // with its refusal when nothing ran
  std::optional<std::string> message;  // the description of the error that ended the run
  double seconds = 0;                  // the work for the number, run and proof; set by OutputForLine
  // The factorizations the run had from the factoring library.
  std::vector<KnownFactorization> factorizations;

  bool Failed() const { return outcome.refusal.has_value() || message.has_value(); }
};

// The run on number, the position-th number of the input (from 0), with N's
// primes asked of library; nothing runs when the number is refused.
NumberResult RunNumber(const std::string& number, std::uint64_t position, const RunSettings& settings,
                       PrimeFactorSource& library = LibraryPrimeFactors());

}  // namespace quorbel
