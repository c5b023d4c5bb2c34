// Factorizations with every prime proven, on 27-digit primes and random
// 27-digit numbers, in one run: quorbel --report --json with one job (per
// number, the whole process over all of them), the program's PrimeFactors
// in this process, PARI's Z_factor with isprime on every factor of 2^64 or
// more, and FLINT's fmpz_factor.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <flint/fmpz.h>
#include <flint/fmpz_factor.h>
#include <gmp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "factorization/prime_factors.h"
#include "numbers/decimal.h"
#include "pari_benchmark_main.h"
#include "pari_factoring.h"
#include "test_numbers.h"

// Times four ways of factoring the same two sets of numbers, so that their rates per number can be
// compared. Numbers builds both sets on first use, and each benchmark picks one by its argument.
// The process benchmark hands its whole set to a child through the file from NumberFile, while the
// other three take one number per iteration in this process and start over at the end of the set.
extern char** environ;

namespace quorbel {
namespace {

// The values double as indexes into the sets in Numbers and as the benchmark arguments 0 and 1, so
// all three must keep the same order.
enum class NumberKind { kPrimes, kRandom };

// The fixed seed gives the same numbers in every run. Both sets draw from one generator, primes
// first, so changing the number of primes also changes the random set.
const std::vector<std::string>& Numbers(NumberKind kind) {
  static const auto sets = [] {
    gmp_randstate_t state;
    gmp_randinit_mt(state);
    gmp_randseed_ui(state, 20270103);
    std::vector<std::string> primes;
    mpz_t n;
    mpz_init(n);
    while (primes.size() < 500) {
      RandomOfDigits(n, state, 27);
      mpz_nextprime(n, n);
      // The next prime after a start close to 10^27 can have 28 digits; such a draw is dropped and
      // another made.
      if (mpz_sizeinbase(n, 10) <= 27) primes.push_back(Text(n));
    }
    mpz_clear(n);
    std::vector<std::vector<std::string>> made = {primes, RandomNumbers(state, 1000, 27)};
    gmp_randclear(state);
    return made;
  }();
  return sets[static_cast<int>(kind)];
}

// The numbers in a file, one a line, for a process's standard input.
std::string NumberFile(NumberKind kind) {
  std::string path = "/tmp/quorbel_prime_factors_bench_" + std::to_string(static_cast<int>(kind)) + ".txt";
  std::ofstream file(path);
  for (const std::string& number : Numbers(kind)) file << number << '\n';
  return path;
}

bool RunQuorbel(const std::string& input) {
  char* arguments[] = {const_cast<char*>(QUORBEL_BINARY), const_cast<char*>("--report"), const_cast<char*>("--json"),
                       const_cast<char*>("-j"),           const_cast<char*>("1"),        nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  // posix_spawn returns its error number directly, and looks for the binary at the given path
  // without searching PATH.
  const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal counts as failed, like one with a nonzero exit status.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_QuorbelJson(benchmark::State& state) {
  const auto kind = static_cast<NumberKind>(state.range(0));
  const std::string input = NumberFile(kind);
  for (auto _ : state) {
    if (!RunQuorbel(input)) state.SkipWithError("quorbel failed");
  }
  // One iteration covers the whole set, so 3 iterations over the 500 primes count as 1500 items.
  state.SetItemsProcessed(state.iterations() * static_cast<long>(Numbers(kind).size()));
}

void BM_PrimeFactors(benchmark::State& state) {
  // The text is converted before the loop, which leaves only PrimeFactors in the timing.
  std::vector<UInt128> values;
  for (const std::string& number : Numbers(static_cast<NumberKind>(state.range(0))))
    values.push_back(Decimal::FromText(number).RawCoefficient());
  std::size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(PrimeFactors(values[next++ % values.size()]));
  state.SetItemsProcessed(state.iterations());
}

void BM_PariFactorProven(benchmark::State& state) {
  const auto& numbers = Numbers(static_cast<NumberKind>(state.range(0)));
  std::size_t next = 0;
  for (auto _ : state) {
    if (!PariFactorProven(numbers[next++ % numbers.size()].c_str())) state.SkipWithError("a prime not proven");
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_FlintFactor(benchmark::State& state) {
  const auto& numbers = Numbers(static_cast<NumberKind>(state.range(0)));
  std::vector<fmpz> values(numbers.size());
  for (std::size_t k = 0; k < numbers.size(); ++k) {
    fmpz_init(&values[k]);
    fmpz_set_str(&values[k], numbers[k].c_str(), 10);
  }
  fmpz_factor_t factors;
  std::size_t next = 0;
  for (auto _ : state) {
    // Each iteration starts with an empty factor list, so setting it up and freeing it are part of
    // the time.
    fmpz_factor_init(factors);
    fmpz_factor(factors, &values[next++ % values.size()]);
    benchmark::DoNotOptimize(factors->num);
    fmpz_factor_clear(factors);
  }
  for (fmpz& value : values) fmpz_clear(&value);
  state.SetItemsProcessed(state.iterations());
}

void Sets(benchmark::internal::Benchmark* b) { b->ArgName("random")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond); }

// The work happens in a child process, whose CPU time this process's own clock would miss, hence
// real time.
BENCHMARK(BM_QuorbelJson)->Apply(Sets)->UseRealTime()->Iterations(3);
BENCHMARK(BM_PrimeFactors)->Apply(Sets);
BENCHMARK(BM_PariFactorProven)->Apply(Sets);
BENCHMARK(BM_FlintFactor)->Apply(Sets);

}  // namespace
}  // namespace quorbel

int main(int argc, char** argv) { return quorbel::RunPariBenchmarks(argc, argv); }
