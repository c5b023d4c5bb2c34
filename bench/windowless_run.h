#pragma once

#include <string>

#include "engine/factor_run.h"
#include "engine/run_phrases.h"
#include "engine/run_request.h"
#include "no_prime_factors.h"
#include "numbers/decimal.h"
#include "primality/seeded_random_source.h"

namespace quorbel {

// A run without a window: the number without its prime factors, so that the
// search evaluates every candidate, the default settings, and pump turns
// that do nothing. With a limit the search stops once it has counted that
// many candidates.
class WindowlessRun final : private RunSource, private RunEvents {
 public:
  explicit WindowlessRun(const std::string& number, long long limit = 0) : number_(number), limit_(limit) {}

  // Factors the number once more, from a fresh stop.
  RunOutcome Run() {
    cancelled_ = false;
    return FactorNumber({Decimal::FromText(number_), *this, flags_, random_, noPrimes_, pump_, *this});
  }
  // Candidates counted in the last run.
  long long Candidates() const { return candidates_; }

 private:
  std::string NumberText() override { return number_; }
  std::string CenterText() override { return kRunPhrases.defaultCenter; }
  bool SquareRootMode() override { return true; }
  bool Walk() override { return false; }
  bool Cancelled() override { return cancelled_; }

  void Counted(UInt128 candidates) override {
    candidates_ = static_cast<long long>(candidates);
    if (limit_ > 0 && candidates_ >= limit_) cancelled_ = true;
  }

  std::string number_;
  long long limit_;
  long long candidates_ = 0;
  bool cancelled_ = false;
  RunFlags flags_;
  SeededRandomSource random_{1};
  NoPrimeFactors noPrimes_;
  NoEventPump pump_;
};

}  // namespace quorbel
