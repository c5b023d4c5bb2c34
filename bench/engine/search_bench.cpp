// The square-window search per candidate, beside its reference, a loop of the
// walk's own arithmetic on 128-bit integers (batched_search_loop.h), and
// beside a bare loop of one Gcd and one trial division per candidate and GMP
// doing the same, so that each figure is read as a ratio within one run. The
// search is given no prime factors, so that it evaluates every candidate.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bare_search_loop.h"
#include "batched_search_loop.h"
#include "engine/factor_run.h"
#include "engine/report_text.h"
#include "engine/search_values.h"
#include "windowless_run.h"

namespace quorbel {
namespace {

struct WalkedNumber {
  const char* text;
  long long limit;  // candidates before the search is stopped; 0: the whole search
};

const WalkedNumber kNumbers[] = {
    {"100184575123", 0},                       // 250037 × 400679: found by trial division
    {"250037000000009251369", 0},              // 250037 × 1000000000000037: found by a common divisor
    {"750000000000665000000000143", 1 << 20},  // 25000000000013 × 30000000000011: none for millions
};

// Candidates of the search of the number, counted once.
long long SearchCandidates(const WalkedNumber& walked) {
  WindowlessRun run(walked.text, walked.limit);
  run.Run();
  return run.Candidates();
}

// Where the walk stopped, in the reference's terms: its count, and its first
// divisor with the method and the candidate root that gave it.
struct WalkEnd {
  BatchedSearchEnd end;
  UInt128 root = 0;
};

WalkEnd WalkEndOf(const WalkedNumber& walked) {
  WindowlessRun run(walked.text, walked.limit);
  const RunOutcome outcome = run.Run();
  WalkEnd walk;
  walk.end.candidates = outcome.candidates.value_or(0);
  for (const ReportStep& step : outcome.steps) {
    if (step.kind != StepKind::kDivisor) continue;
    walk.end.divisor = step.divisor.RawCoefficient();
    walk.end.byTrialDivision = step.method == DivisorMethod::kTrialDivision;
    walk.root = step.candidate.RawCoefficient();
    break;
  }
  return walk;
}

// Aborts unless the reference visits the walk's candidates and stops where the
// walk finds its first divisor, with the same divisor by the same method.
void CheckReferenceAgainstWalk(const WalkedNumber& walked) {
  const Decimal N = Decimal::FromText(walked.text);
  const UInt128 first = WindowFirstRoot(N);
  const WalkEnd walk = WalkEndOf(walked);
  const BatchedSearchEnd reference = BatchedSearchLoop(N.RawCoefficient(), first, walk.end.candidates);
  const bool rootsAgree = walk.end.divisor == 0 || walk.root == first + reference.candidates - 1;
  if (reference == walk.end && rootsAgree) return;
  std::fprintf(stderr, "%s: the reference stops after %s candidates with %s; the walk after %s with %s\n", walked.text,
               WholeDecimal(static_cast<Int128>(reference.candidates)).ToText().c_str(),
               WholeDecimal(static_cast<Int128>(reference.divisor)).ToText().c_str(),
               WholeDecimal(static_cast<Int128>(walk.end.candidates)).ToText().c_str(),
               WholeDecimal(static_cast<Int128>(walk.end.divisor)).ToText().c_str());
  std::abort();
}

void BM_FactorNumber(benchmark::State& state) {
  const WalkedNumber& walked = kNumbers[state.range(0)];
  WindowlessRun run(walked.text, walked.limit);
  RunOutcome outcome;
  for (auto _ : state) outcome = run.Run();
  state.SetItemsProcessed(state.iterations() * run.Candidates());
  state.SetLabel(FactorLine(outcome.factors));
}

void BM_BatchedSearchLoop(benchmark::State& state) {
  const WalkedNumber& walked = kNumbers[state.range(0)];
  CheckReferenceAgainstWalk(walked);
  const long long candidates = SearchCandidates(walked);
  const Decimal N = Decimal::FromText(walked.text);
  const UInt128 first = WindowFirstRoot(N);
  for (auto _ : state) benchmark::DoNotOptimize(BatchedSearchLoop(N.RawCoefficient(), first, candidates));
  state.SetItemsProcessed(state.iterations() * candidates);
}

void BM_BareGcdAndTrialDivision(benchmark::State& state) {
  const WalkedNumber& walked = kNumbers[state.range(0)];
  const long long candidates = SearchCandidates(walked);
  const Decimal N = Decimal::FromText(walked.text);
  for (auto _ : state) benchmark::DoNotOptimize(BareSearchLoop(N, candidates));
  state.SetItemsProcessed(state.iterations() * candidates);
}

void BM_GmpGcdAndTrialDivision(benchmark::State& state) {
  const WalkedNumber& walked = kNumbers[state.range(0)];
  const long long candidates = SearchCandidates(walked);
  const std::string first = Decimal::FromParts(WindowFirstRoot(Decimal::FromText(walked.text)), 0, false).ToText();
  mpz_t n, sqr, diff, gcd, genNum;
  mpz_inits(n, sqr, diff, gcd, genNum, nullptr);
  mpz_set_str(n, walked.text, 10);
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

BENCHMARK(BM_FactorNumber)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BatchedSearchLoop)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareGcdAndTrialDivision)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GmpGcdAndTrialDivision)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quorbel

BENCHMARK_MAIN();
