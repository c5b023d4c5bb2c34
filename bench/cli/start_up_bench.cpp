// One process's start and end: quorbel --report 91, which its own stages
// factor without PARI, beside coreutils factor 91 and a bare PARI process
// that factors 91, each spawned with its output to /dev/null and waited for,
// in one run. The ratios to factor are printed at the end.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Each process's time per run, in the benchmarks' one unit.
std::map<std::string, double>& TimePerRun() {
  static std::map<std::string, double> times;
  return times;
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

void Record(const std::string& name, double time) { TimePerRun()[name] = time; }

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (!run.error_occurred && run.iterations > 0) Record(run.report_label, run.GetAdjustedRealTime());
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
  const auto& times = TimePerRun();
  if (times.count("factor") != 0) {
    for (const auto& [name, time] : times) std::printf("%s / factor: %.2f\n", name.c_str(), time / times.at("factor"));
  }
  return 0;
}
