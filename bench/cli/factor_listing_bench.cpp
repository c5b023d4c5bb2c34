// The factors-only form beside coreutils factor and the full report, each a
// whole process over one set of numbers, in one run: quorbel --factors and
// --report with one job and with a worker per core, and factor, on 1 to
// 10^5 and on 2000 random numbers of 27 digits.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <gmp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include "test_numbers.h"

extern char** environ;

namespace quorbel {
namespace {

enum class NumberSet { kOneToTenToTheFifth, kRandom27Digits };

// The set's numbers in a file, one a line, for a process's standard input.
const std::string& NumberFile(NumberSet set) {
  static const std::vector<std::string> files = [] {
    std::vector<std::string> paths;
    std::ofstream small(paths.emplace_back("/tmp/quorbel_factor_listing_bench_0.txt"));
    for (int n = 1; n <= 100000; ++n) small << n << '\n';
    gmp_randstate_t state;
    gmp_randinit_mt(state);
    gmp_randseed_ui(state, 20270104);
    std::ofstream large(paths.emplace_back("/tmp/quorbel_factor_listing_bench_1.txt"));
    for (const std::string& number : RandomNumbers(state, 2000, 27)) large << number << '\n';
    gmp_randclear(state);
    return paths;
  }();
  return files[static_cast<std::size_t>(set)];
}

// Runs the program on the file with its output thrown away; false when it
// could not start or failed.
bool RunOver(std::vector<const char*> arguments, const std::string& input) {
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, input.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int error =
      posix_spawnp(&child, arguments[0], &actions, nullptr, const_cast<char* const*>(arguments.data()), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Over(benchmark::State& state, const std::vector<const char*>& arguments) {
  const std::string& input = NumberFile(static_cast<NumberSet>(state.range(0)));
  for (auto _ : state) {
    if (!RunOver(arguments, input)) state.SkipWithError("the program failed");
  }
}

void BM_QuorbelFactorsOneJob(benchmark::State& state) { Over(state, {QUORBEL_BINARY, "--factors", "-j", "1"}); }
void BM_QuorbelFactorsEveryCore(benchmark::State& state) { Over(state, {QUORBEL_BINARY, "--factors"}); }
void BM_QuorbelReportOneJob(benchmark::State& state) { Over(state, {QUORBEL_BINARY, "--report", "-j", "1"}); }
void BM_QuorbelReportEveryCore(benchmark::State& state) { Over(state, {QUORBEL_BINARY, "--report"}); }
void BM_CoreutilsFactor(benchmark::State& state) { Over(state, {"factor"}); }

void Sets(benchmark::internal::Benchmark* b) {
  b->ArgName("random27")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
}

BENCHMARK(BM_QuorbelFactorsOneJob)->Apply(Sets);
BENCHMARK(BM_QuorbelFactorsEveryCore)->Apply(Sets);
BENCHMARK(BM_QuorbelReportOneJob)->Apply(Sets);
BENCHMARK(BM_QuorbelReportEveryCore)->Apply(Sets);
BENCHMARK(BM_CoreutilsFactor)->Apply(Sets);

}  // namespace
}  // namespace quorbel

BENCHMARK_MAIN();
