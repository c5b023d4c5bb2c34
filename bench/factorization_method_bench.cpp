// PARI's full Z_factor beside factorint without rho and SQUFOF (flag 4),
// which the program's factorization uses, on balanced 27-digit semiprimes,
// products of a 30-bit and a 57-60-bit prime, and random 27-digit numbers.
#include <benchmark/benchmark.h>
#include <gmp.h>
#include <pari/pari.h>

#include <string>
#include <vector>

#include "test_numbers.h"

namespace quorbel {
namespace {

enum class NumberKind { kBalanced, kUnbalanced, kRandom };

const std::vector<std::string>& Numbers(NumberKind kind) {
  static const auto sets = [] {
    gmp_randstate_t state;
    gmp_randinit_mt(state);
    gmp_randseed_ui(state, 20261224);
    std::vector<std::vector<std::string>> made = {BalancedSemiprimes(state, 200, 27), UnbalancedProducts(state, 200),
                                                  RandomNumbers(state, 1000, 27)};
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

void Sets(benchmark::internal::Benchmark* b) {
  b->ArgName("set")->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
}

BENCHMARK(BM_Factor<false>)->Name("Z_factor")->Apply(Sets);
BENCHMARK(BM_Factor<true>)->Name("factorint_flag4")->Apply(Sets);

}  // namespace
}  // namespace quorbel

int main(int argc, char** argv) {
  pari_init_opts(std::size_t{1} << 26, 0, INIT_JMPm | INIT_DFTm | INIT_noINTGMPm | INIT_noIMTm);
  pari_mt_nbthreads = 1;
  pari_mt_init();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  pari_close();
  return 0;
}
