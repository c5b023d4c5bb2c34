// The cheap stage's elliptic curves on one number, in the processor's vector
// lanes (lanes = 1) beside the same curves one at a time (lanes = 0), on
// the sets of bench/factorization_method_bench that reach the curves:
// balanced 27-digit semiprimes (set 0), products of a 30-bit and a 57-60-bit
// prime (set 1) and products of three 9-digit primes (set 5), with the
// five curves the cheap stage runs one at a time and the eight it runs in
// lanes. Beside them rho as the cheap stage runs it on these numbers: one
// sequence after another over 1024 steps (lanes = 0), or eight sequences
// in lanes of 384 steps each (lanes = 1). For ratios measured in one run,
// interleave them:
//   taskset -c 3 build/bench/curves_bench --benchmark_repetitions=3
//     --benchmark_enable_random_interleaving=true
// (one command line).
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <string>
#include <vector>

#include "factorization/curve_lanes.h"
#include "factorization/elliptic_curve_factor.h"
#include "factorization/pollard_rho.h"
#include "factorization/rho_lanes.h"
#include "modexp/mod_arith128.h"
#include "test_numbers.h"

namespace quorbel {
namespace {

// The sets as the method bench draws them, from its seed and in its order.
const std::vector<UInt128>& Numbers(int set) {
  static const auto sets = [] {
    gmp_randstate_t state;
    gmp_randinit_mt(state);
    gmp_randseed_ui(state, 20261224);
    std::vector<std::vector<std::string>> drawn;
    drawn.push_back(BalancedSemiprimes(state, 300, 27));
    drawn.push_back(UnbalancedProducts(state, 300));
    RandomNumbers(state, 1000, 27);
    BalancedSemiprimes(state, 300, 24);
    BalancedSemiprimes(state, 300, 20);
    drawn.push_back(ThreePrimeProducts(state, 300));
    gmp_randclear(state);
    std::vector<std::vector<UInt128>> values;
    for (const std::vector<std::string>& numbers : drawn) {
      values.emplace_back();
      for (const std::string& number : numbers) {
        UInt128 value = 0;
        for (const char digit : number) value = value * 10 + static_cast<unsigned>(digit - '0');
        values.back().push_back(value);
      }
    }
    return values;
  }();
  return sets[set == 5 ? 2 : set];
}

void BM_Curves(benchmark::State& state) {
  const std::vector<UInt128>& values = Numbers(static_cast<int>(state.range(0)));
  const bool lanes = state.range(1) != 0;
  if (lanes && !CurveLanesRun()) {
    state.SkipWithError("the processor has no 52-bit vector multiply-add");
    return;
  }
  const CurveArithmetic arithmetic = lanes ? CurveArithmetic::kFastest : CurveArithmetic::kOneAtATime;
  const int curves = static_cast<int>(state.range(2));
  std::size_t next = 0;
  long found = 0;
  for (auto _ : state) {
    found += EllipticCurveFactor(values[next++ % values.size()], CheapCurvePlan(), curves, arithmetic) != 0;
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

void BM_Rho(benchmark::State& state) {
  const std::vector<UInt128>& values = Numbers(static_cast<int>(state.range(0)));
  const bool lanes = state.range(1) != 0;
  if (lanes && !CurveLanesRun()) {
    state.SkipWithError("the processor has no 52-bit vector multiply-add");
    return;
  }
  std::size_t next = 0;
  long found = 0;
  for (auto _ : state) {
    const UInt128 n = values[next++ % values.size()];
    if (lanes) {
      for (const UInt128 divisor : TryRhoLanes(n, 384)) {
        if (divisor != 1 && divisor != n) {
          ++found;
          break;
        }
      }
    } else {
      found += BrentRho(Montgomery128(n), 1024) != 0;
    }
  }
  state.counters["found"] = benchmark::Counter(static_cast<double>(found), benchmark::Counter::kAvgIterations);
}

BENCHMARK(BM_Rho)->ArgNames({"set", "lanes"})->ArgsProduct({{0, 1, 5}, {0, 1}})->Unit(benchmark::kMicrosecond);

BENCHMARK(BM_Curves)
    ->ArgNames({"set", "lanes", "curves"})
    ->ArgsProduct({{0, 1, 5}, {0}, {kCheapCurves, kCurveLanes}})
    ->ArgsProduct({{0, 1, 5}, {1}, {kCurveLanes}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quorbel

BENCHMARK_MAIN();
