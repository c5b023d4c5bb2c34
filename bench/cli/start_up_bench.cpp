// One process's start and end: quorbel --report 91, which its own stages
// factor without PARI, beside coreutils factor 91, a bare PARI process that
// factors 91 and true (the spawn alone), each spawned with its output to
// /dev/null and waited for, in one run. The ratios of the medians over the
// repetitions to factor's are printed at the end; with
// --benchmark_enable_random_interleaving the processes take turns.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Spawns the program with its output to /dev/null; false when it did not
// exit with 0.
bool RunOnce(const std::vector<std::string>& command) {
  std::vector<char*> arguments;
  arguments.reserve(command.size() + 1);
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return false;
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Each process's time per run in each repetition, in the benchmarks' one
// unit.
std::map<std::string, std::vector<double>>& TimesPerRun() {
  static std::map<std::string, std::vector<double>> times;
  return times;
}

double Median(std::vector<double> times) {
  std::sort(times.begin(), times.end());
  const std::size_t middle = times.size() / 2;
  return times.size() % 2 == 1 ? times[middle] : (times[middle - 1] + times[middle]) / 2;
}

void BM_Process(benchmark::State& state, const std::string& name, const std::vector<std::string>& command) {
  for (auto _ : state) {
    if (!RunOnce(command)) {
      state.SkipWithError("the process failed");
      return;
    }
  }
  state.SetLabel(name);
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration && !run.error_occurred && run.iterations > 0) {
        TimesPerRun()[run.report_label].push_back(run.GetAdjustedRealTime());
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const struct {
    const char* benchmark;
    const char* label;
    std::vector<std::string> command;
  } processes[] = {
      {"BM_QuorbelReport", "quorbel", {QUORBEL_BINARY, "--report", "91"}},
      {"BM_CoreutilsFactor", "factor", {"factor", "91"}},
      {"BM_BarePari", "bare PARI", {BARE_PARI_START, "91"}},
      {"BM_True", "true", {"true"}},
  };
  for (const auto& process : processes) {
    benchmark::RegisterBenchmark(process.benchmark, BM_Process, std::string(process.label), process.command)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.5);
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  const auto& times = TimesPerRun();
  if (times.count("factor") != 0) {
    const double factor = Median(times.at("factor"));
    for (const auto& [name, runs] : times) {
      std::printf("%s: %.3f ms, / factor: %.2f\n", name.c_str(), Median(runs), Median(runs) / factor);
    }
  }
  return 0;
}
