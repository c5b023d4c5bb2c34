/*
 * Answers a trial from the small prime factors of n where they settle it, and by Montgomery
 * powering otherwise.
 */
#include "primality/screened_trials.h"

#include "primality/native_trial.h"
#include "primality/small_factor_screen.h"
#include "primality/small_factors.h"

namespace quorbel {

ScreenedTrials::ScreenedTrials(UInt128 n) : n_(n), smallFactors_(OddSmallPrimeFactors(n)) {}

bool ScreenedTrials::Passes(UInt128 a, UInt128 d, std::int32_t m, EventPump& pump) {
  if (SmallFactorsFailTrial(smallFactors_, a, d, m)) {
    if (m <= kLongestWalkedTrial) {
      for (std::int32_t k = 1; k <= m; ++k) pump.Turn();
    }
    return false;
  }
  // Later trials reuse this ring, so it is set up at most once per object.
  if (!ring_) ring_.emplace(n_);
  return NativeTrialPasses(*ring_, a, d, m, pump);
}

}  // namespace quorbel
