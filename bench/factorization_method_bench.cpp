// PARI's full Z_factor beside factorint without rho and SQUFOF (flag 4) and
// the program's PrimeFactors, and the cheap stage before flag 4 (trial
// division, Pollard-Brent rho with a budget of 2^b steps, c elliptic curves
// and with qs = 1 the quadratic sieve: cheap_then_flag4 with b, c and qs as
// its second to fourth arguments), on the same numbers from a fixed seed:
// balanced semiprimes of 27, 24 and 20 digits, products of a 30-bit and a
// 57-60-bit prime, random 27-digit numbers, products of three 9-digit primes
// and 27-digit primes. For ratios measured in one run, interleave them:
//   taskset -c 3 build/bench/factorization_method_bench
//     --benchmark_filter='^(factorint_flag4|PrimeFactors)/'
//     --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true
// (one command line).
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <pari/pari.h>

#include <cstdint>
#include <string>
#include <vector>

#include "factorization/cheap_split.h"
#include "factorization/prime_factors.h"
#include "pari_benchmark_main.h"
#include "test_numbers.h"

namespace quorbel {
namespace {

enum class NumberKind { kBalanced, kUnbalanced, kRandom, kBalanced24, kBalanced20, kThreePrimes, kPrimes };

const std::vector<std::string>& Numbers(NumberKind kind) {
  static const auto sets = [] {
    gmp_randstate_t state;
    gmp_randinit_mt(state);
    gmp_randseed_ui(state, 20261224);
    std::vector<std::vector<std::string>> made = {
        BalancedSemiprimes(state, 300, 27), UnbalancedProducts(state, 300),     RandomNumbers(state, 1000, 27),
        BalancedSemiprimes(state, 300, 24), BalancedSemiprimes(state, 300, 20), ThreePrimeProducts(state, 300),
        RandomPrimes(state, 300, 27)};
    gmp_randclear(state);
    return made;
  }();
  return sets[static_cast<int>(kind)];
}

template <bool kWithoutRho>
void BM_Factor(benchmark::State& state) {
  const auto& numbers = Numbers(static_cast<NumberKind>(state.range(0)));
  std::vector<GEN> values;
  values.reserve(numbers.size());
  for (const std::string& number : numbers) values.push_back(gclone(strtoi(number.c_str())));
  std::size_t next = 0;
  for (auto _ : state) {
    const pari_sp top = avma;
    const GEN n = values[next++ % values.size()];
    benchmark::DoNotOptimize(kWithoutRho ? factorint(n, 4) : Z_factor(n));
    set_avma(top);
  }
  for (GEN value : values) gunclone(value);
}

std::vector<UInt128> NumbersAsUInt128(NumberKind kind) {
  std::vector<UInt128> values;
  for (const std::string& number : Numbers(kind)) {
    UInt128 value = 0;
    for (const char digit : number) value = value * 10 + static_cast<unsigned>(digit - '0');
    values.push_back(value);
  }
  return values;
}

void BM_PrimeFactors(benchmark::State& state) {
  const std::vector<UInt128> values = NumbersAsUInt128(static_cast<NumberKind>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(PrimeFactors(values[next++ % values.size()]));
}

GEN ToPari(UInt128 n) {
  return mkintn(3, static_cast<long>(static_cast<std::uint32_t>(n >> 64)),
                static_cast<long>(static_cast<std::uint32_t>(n >> 32)),
                static_cast<long>(static_cast<std::uint32_t>(n)));
}

// The cheap stage, then flag 4 on what it leaves; the found primes and the
// parts are checked once to multiply back to each number.
void BM_CheapThenFlag4(benchmark::State& state) {
  const std::vector<UInt128> values = NumbersAsUInt128(static_cast<NumberKind>(state.range(0)));
  const CheapEffort effort{
      .rhoSteps = 1L << state.range(1), .curves = static_cast<int>(state.range(2)), .sieve = state.range(3) != 0};
  for (const UInt128 n : values) {
    const CheapSplit split = SplitCheaply(n, effort);
    UInt128 product = 1;
    for (const UInt128 part : split.primes) product *= part;
    for (const UInt128 part : split.rest) product *= part;
    if (product != n) state.SkipWithError("a split does not multiply back");
  }
  std::size_t next = 0;
  for (auto _ : state) {
    const pari_sp top = avma;
    const CheapSplit split = SplitCheaply(values[next++ % values.size()], effort);
    for (const UInt128 part : split.rest) benchmark::DoNotOptimize(factorint(ToPari(part), 4));
    set_avma(top);
  }
}

void Efforts(benchmark::internal::Benchmark* b) {
  b->ArgNames({"set", "b", "c", "qs"})->Unit(benchmark::kMicrosecond);
  b->ArgsProduct({{0, 1, 2}, {10}, {0, 2, 4, 6, 8, 12, 16}, {0}});
  b->ArgsProduct({{0, 1, 2}, {15}, {0}, {0}});
  b->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {10}, {0, 1, 2, 3, 4, 6}, {1}});
}

void Sets(benchmark::internal::Benchmark* b) { b->ArgName("set")->DenseRange(0, 6)->Unit(benchmark::kMicrosecond); }

BENCHMARK(BM_Factor<false>)->Name("Z_factor")->Apply(Sets);
BENCHMARK(BM_Factor<true>)->Name("factorint_flag4")->Apply(Sets);
BENCHMARK(BM_PrimeFactors)->Name("PrimeFactors")->Apply(Sets);
BENCHMARK(BM_CheapThenFlag4)->Name("cheap_then_flag4")->Apply(Efforts);

}  // namespace
}  // namespace quorbel

int main(int argc, char** argv) { return quorbel::RunPariBenchmarks(argc, argv); }
