#pragma once

#include <string>

#include "engine/fixed_inputs.h"
#include "engine/memory_report.h"
#include "engine/run_host.h"
#include "no_prime_factors.h"
#include "numbers/decimal.h"
#include "primality/seeded_random_source.h"
#include "support/test_readings.h"

namespace quorbel {

// A run without a window: the number in fixed inputs without its prime
// factors, so that the search evaluates every candidate, the in-memory
// report, no chrome and pump turns that do nothing. With a limit the search
// stops once it has counted that many candidates.
class WindowlessRun {
 public:
  explicit WindowlessRun(const std::string& number, long long limit = 0)
      : inputs_(random_), report_(inputs_.state, limit) {
    inputs_.numberText = number;
    inputs_.factorSource = &noPrimes_;
  }

  // A host for the next run: a stop the last run's limit set is cleared,
  // as the Factor command clears it before each run.
  RunHost Host() {
    inputs_.state.bCancel = false;
    return {inputs_, report_, chrome_, pump_};
  }
  MemoryReport& Report() { return report_; }
  // Candidates counted in the last run.
  long long Candidates() const { return report_.candidates ? ToInt32(*report_.candidates) : 0; }

 private:
  class LimitedReport final : public MemoryReport {
   public:
    LimitedReport(WindowState& state, long long limit) : state_(state), limit_(limit) {}
    void SetProgressCount(const Decimal& count) override {
      MemoryReport::SetProgressCount(count);
      if (limit_ > 0 && count >= Decimal(limit_)) state_.bCancel = true;
    }

   private:
    WindowState& state_;
    long long limit_;
  };

  SeededRandomSource random_{1};
  NoPrimeFactors noPrimes_;
  FixedInputs inputs_;
  LimitedReport report_;
  RunChrome chrome_;
  NoEventPump pump_;
};

}  // namespace quorbel
