// The square-window search per candidate, beside a bare loop of the same
// Gcd and trial division on the same candidates, and GMP doing the same. The
// search is given no prime factors, so that it evaluates every candidate.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <string>

#include "bare_search_loop.h"
#include "engine/factor_run.h"
#include "engine/report_text.h"
#include "engine/run_phrases.h"
#include "engine/search_values.h"
#include "windowless_run.h"

namespace quorbel {
namespace {

// Semiprimes whose searches end after tens of thousands of candidates.
const char* const kNumbers[] = {
    "100184575123",           // 250037 × 400679
    "250037000000009251369",  // 250037 × 1000000000000037
};

// Candidates of the search of kNumbers[i], counted once.
long long SearchCandidates(const std::string& text) {
  WindowlessRun run(text);
  run.Run();
  return run.Candidates();
}

void BM_FactorNumber(benchmark::State& state) {
  const std::string text = kNumbers[state.range(0)];
  WindowlessRun run(text);
  RunOutcome outcome;
  for (auto _ : state) outcome = run.Run();
  state.SetItemsProcessed(state.iterations() * run.Candidates());
  state.SetLabel(FactorLine(outcome.factors));
}

void BM_BareGcdAndTrialDivision(benchmark::State& state) {
  const std::string text = kNumbers[state.range(0)];
  const long long candidates = SearchCandidates(text);
  const Decimal N = Decimal::FromText(text);
  for (auto _ : state) benchmark::DoNotOptimize(BareSearchLoop(N, candidates));
  state.SetItemsProcessed(state.iterations() * candidates);
}

void BM_GmpGcdAndTrialDivision(benchmark::State& state) {
  const std::string text = kNumbers[state.range(0)];
  const long long candidates = SearchCandidates(text);
  const Decimal N = Decimal::FromText(text);
  const Decimal floorRoot = FloorSquareRoot(N);
  const std::string first = ((Decimal::FromText(kRunPhrases.defaultCenter) * floorRoot).Floor() + floorRoot).ToText();
  mpz_t n, sqr, diff, gcd, genNum;
  mpz_inits(n, sqr, diff, gcd, genNum, nullptr);
  mpz_set_str(n, text.c_str(), 10);
  for (auto _ : state) {
    mpz_set_str(sqr, first.c_str(), 10);
    mpz_set_ui(genNum, 1);
    int divisors = 0;
    for (long long k = 0; k < candidates; ++k, mpz_add_ui(sqr, sqr, 1)) {
      mpz_sub(diff, n, sqr);
      mpz_abs(diff, diff);
      mpz_gcd(gcd, sqr, diff);
      mpz_add_ui(genNum, genNum, 2);
      divisors += (mpz_cmp_ui(gcd, 1) > 0) + mpz_divisible_p(n, genNum);
    }
    benchmark::DoNotOptimize(divisors);
  }
  mpz_clears(n, sqr, diff, gcd, genNum, nullptr);
  state.SetItemsProcessed(state.iterations() * candidates);
}

BENCHMARK(BM_FactorNumber)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareGcdAndTrialDivision)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GmpGcdAndTrialDivision)->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbel

BENCHMARK_MAIN();
