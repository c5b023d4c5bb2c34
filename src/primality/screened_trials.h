#pragma once

#include <cstdint>
#include <optional>

#include "modexp/mod_arith128.h"
#include "pump/event_pump.h"

namespace quorbel {

// The native witness trials of one test of an odd n from 3 below 2^92, each
// screened first by the small prime factors of n (small_factor_screen.h). A
// trial they show to fail fails without the power a^d: with the pump turns of
// its m failing steps when it is stepped, and with none when it would be
// searched, as it takes fewer multiplications than one search turn. Every
// other trial is a NativeTrialPasses trial, on a ring made at the first of
// them. Each trial gives the verdict of the walk's trial.
class ScreenedTrials {
 public:
  explicit ScreenedTrials(UInt128 n);

  UInt128 Modulus() const { return n_; }
  // For 1 <= a < n, n - 1 = 2^s d and m = 2^s.
  bool Passes(UInt128 a, UInt128 d, std::int32_t m, EventPump& pump);

 private:
  UInt128 n_;
  std::uint32_t smallFactors_;  // OddSmallPrimeFactors(n)
  std::optional<Montgomery128> ring_;
};

}  // namespace quorbel
