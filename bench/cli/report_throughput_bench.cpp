// quorbel --report on standard input with 1, 2, 4, 8 and all jobs, beside
// single-thread bare PARI factorization (Z_factor, then isprime on every
// factor of 2^64 or more) and coreutils factor on the same numbers, in one
// run: balanced 27-digit semiprimes, random 27-digit numbers and products of
// a 30-bit and a 57-60-bit prime. Also each number's time with one job
// (the JSON seconds) beside PARI's, the least of a few rounds of each, the
// same job counts as bare PARI threads on fixed slices of the numbers (what
// the machine itself loses at many cores), and the CPU that PARI's proofs
// take with and without PARI's own thread pool.
#include <fcntl.h>
#include <gmp.h>
#include <pari/pari.h>
#include <sched.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "pari_factoring.h"
#include "pari_slices.h"
#include "test_numbers.h"

extern char** environ;

namespace {

using quorbel::BalancedSemiprimes;
using quorbel::RandomNumbers;
using quorbel::UnbalancedProducts;
using Clock = std::chrono::steady_clock;

struct Settings {
  int semiprimes = 1000;
  int randoms = 10000;
  int unbalanced = 1000;
  int digits = 27;
  unsigned long seed = 20240611;
  int rounds = 3;         // of the per-number times, each number's least kept
  std::vector<int> jobs;  // empty: 1, 2, 4, 8 and every core
};

struct Run {
  double seconds = -1;    // wall time; negative when the program failed
  double cpuSeconds = 0;  // user and system time of the child
  std::string out;        // standard output, when kept
};

int Cores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  return sched_getaffinity(0, sizeof cores, &cores) == 0 ? CPU_COUNT(&cores) : 1;
}

std::string TempFile(const std::string& text) {
  char path[] = "/tmp/quorbel-bench-XXXXXX";
  const int file = mkstemp(path);
  std::ofstream(path) << text;
  close(file);
  return path;
}

// Runs a program on the file as standard input; its output is kept or thrown away.
Run Pipe(const std::string& inputPath, std::vector<const char*> argv, bool keepOutput) {
  const std::string outputPath = keepOutput ? TempFile("") : "/dev/null";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, inputPath.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outputPath.c_str(), O_WRONLY | O_TRUNC, 0);
  argv.push_back(nullptr);
  Run run;
  const auto start = Clock::now();
  pid_t child = 0;
  int status = -1;
  rusage usage{};
  if (posix_spawnp(&child, argv[0], &actions, nullptr, const_cast<char* const*>(argv.data()), environ) == 0) {
    wait4(child, &status, 0, &usage);
  }
  const std::chrono::duration<double> elapsed = Clock::now() - start;
  posix_spawn_file_actions_destroy(&actions);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) run.seconds = elapsed.count();
  run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                   static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
  if (keepOutput) {
    std::ifstream file(outputPath);
    run.out.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    unlink(outputPath.c_str());
  }
  return run;
}

double Quantile(std::vector<double> values, double q) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

// Each number's PARI time, the total, and whether every factor was proven.
std::vector<double> PariTimes(const std::vector<std::string>& numbers, double& total) {
  std::vector<double> times;
  const auto begin = Clock::now();
  for (const std::string& number : numbers) {
    const auto start = Clock::now();
    if (!quorbel::PariFactorProven(number.c_str())) std::fprintf(stderr, "PARI could not prove %s\n", number.c_str());
    times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
  }
  total = std::chrono::duration<double>(Clock::now() - begin).count();
  return times;
}

// The "seconds" of every JSON object in the output.
std::vector<double> JsonSeconds(const std::string& out) {
  std::vector<double> seconds;
  for (std::size_t at = out.find("\"seconds\":"); at != std::string::npos; at = out.find("\"seconds\":", at + 1)) {
    seconds.push_back(std::strtod(out.c_str() + at + 10, nullptr));
  }
  return seconds;
}

// The primes of 2^64 or more in the numbers' factorizations, as text.
std::string LargePrimes(const std::vector<std::string>& numbers) {
  std::string primes;
  const GEN limit = int2n(64);
  for (const std::string& number : numbers) {
    const pari_sp top = avma;
    const GEN found = gel(Z_factor(strtoi(number.c_str())), 1);
    for (long i = 1; i < lg(found); ++i) {
      if (cmpii(gel(found, i), limit) >= 0) primes += std::string(GENtostr(gel(found, i))) + '\n';
    }
    set_avma(top);
  }
  return primes;
}

// Each number's least time over the rounds, PARI's and the program's in
// turn, so that a moment of load on the machine weighs on neither alone.
void KeepLeast(std::vector<double>& least, const std::vector<double>& times) {
  if (least.empty()) least = times;
  for (std::size_t i = 0; i < least.size() && i < times.size(); ++i) least[i] = std::min(least[i], times[i]);
}

void Report(const char* name, const std::vector<std::string>& numbers, const Settings& settings, double goal) {
  const double count = static_cast<double>(numbers.size());
  std::string text;
  for (const std::string& number : numbers) text += number + '\n';
  const std::string input = TempFile(text);

  double pari = 0;
  std::vector<double> pariTimes;
  std::vector<double> seconds;
  for (int round = 0; round < settings.rounds; ++round) {
    double total = 0;
    KeepLeast(pariTimes, PariTimes(numbers, total));
    pari = round == 0 ? total : std::min(pari, total);
    KeepLeast(seconds, JsonSeconds(Pipe(input, {QUORBEL_BINARY, "--report", "--json", "--jobs", "1"}, true).out));
  }
  const Run factor = Pipe(input, {"factor"}, false);

  std::printf("%s: %zu numbers\n", name, numbers.size());
  std::printf("  %-28s %9.3f s %11.1f numbers/s\n", "PARI Z_factor + proof, 1 thread", pari, count / pari);
  std::printf("  %-28s %9.3f s %11.1f numbers/s\n", "coreutils factor", factor.seconds, count / factor.seconds);
  std::printf(
      "  per number, one job (JSON seconds) beside PARI, least of %d rounds:  median %.1f us / %.1f us = %.2f,  p99 "
      "%.1f us / %.1f us = "
      "%.2f\n",
      settings.rounds, Quantile(seconds, 0.5) * 1e6, Quantile(pariTimes, 0.5) * 1e6,
      Quantile(seconds, 0.5) / Quantile(pariTimes, 0.5), Quantile(seconds, 0.99) * 1e6, Quantile(pariTimes, 0.99) * 1e6,
      Quantile(seconds, 0.99) / Quantile(pariTimes, 0.99));
  std::printf("  %6s %10s %10s %14s %12s %12s %12s %12s\n", "jobs", "wall s", "CPU s", "numbers/s", "x PARI",
              "x factor", "efficiency", "CPU x 1 job");
  Run oneJob;
  for (const int n : settings.jobs) {
    const std::string jobsText = std::to_string(n);
    const Run run = Pipe(input, {QUORBEL_BINARY, "--report", "--jobs", jobsText.c_str()}, false);
    if (run.seconds < 0) {
      std::printf("  %6d   failed\n", n);
      continue;
    }
    if (n == 1) oneJob = run;
    std::printf("  %6d %10.3f %10.3f %14.1f %12.2f %12.2f %12.2f %12.2f\n", n, run.seconds, run.cpuSeconds,
                count / run.seconds, pari / run.seconds, factor.seconds / run.seconds,
                oneJob.seconds > 0 ? oneJob.seconds / run.seconds / n : 0.0,
                oneJob.seconds > 0 ? run.cpuSeconds / oneJob.cpuSeconds : 0.0);
  }
  // The same numbers on as many bare PARI threads, each on a fixed slice:
  // the share of efficiency that the machine loses by itself at n cores.
  std::printf("  PARI Z_factor + proof on n threads, each on every n-th number, nothing handed over:\n");
  std::printf("  %6s %10s %10s %12s %12s\n", "threads", "wall s", "CPU s", "efficiency", "CPU x 1");
  quorbel::SliceTimes oneThread;
  for (const int n : settings.jobs) {
    const quorbel::SliceTimes run = quorbel::FactorInSlices(numbers, n);
    if (n == 1) oneThread = run;
    std::printf("  %6d %10.3f %10.3f %12.2f %12.2f\n", n, run.seconds, run.cpuSeconds,
                oneThread.seconds > 0 ? oneThread.seconds / run.seconds / n : 0.0,
                oneThread.seconds > 0 ? run.cpuSeconds / oneThread.cpuSeconds : 0.0);
  }
  if (goal > 0) std::printf("  goal with every core: at least %.0f x PARI\n", goal);
  unlink(input.c_str());
}

// With --proof-child MODE the program is its own child: it proves the
// primes on standard input with PARI's thread pool (pool) or on one thread
// (single), and prints the CPU seconds the proofs took.
int ProofChild(const std::string& mode) {
  if (mode == "pool") {
    pari_init(std::size_t{1} << 26, 0);
  } else {
    pari_init_opts(std::size_t{1} << 26, 0, INIT_JMPm | INIT_DFTm | INIT_noIMTm);
    pari_mt_nbthreads = 1;
    pari_mt_init();
  }
  std::vector<std::string> primes;
  for (std::string line; std::getline(std::cin, line);) primes.push_back(line);
  const double before = quorbel::ProcessCpuSeconds();
  for (const std::string& prime : primes) {
    const pari_sp top = avma;
    if (!isprime(strtoi(prime.c_str()))) std::fprintf(stderr, "not proven: %s\n", prime.c_str());
    set_avma(top);
  }
  std::printf("%.6f\n", quorbel::ProcessCpuSeconds() - before);
  pari_close();
  return 0;
}

void ReportProofCpu(const char* self, const std::vector<std::string>& randoms) {
  const std::string primes = LargePrimes(randoms);
  const std::string input = TempFile(primes);
  const double pool = std::strtod(Pipe(input, {self, "--proof-child", "pool"}, true).out.c_str(), nullptr);
  const double single = std::strtod(Pipe(input, {self, "--proof-child", "single"}, true).out.c_str(), nullptr);
  const double count = static_cast<double>(randoms.size());
  std::printf("proofs of the random numbers' factors of 2^64 or more (%zu primes), CPU per number:\n",
              static_cast<std::size_t>(std::count(primes.begin(), primes.end(), '\n')));
  std::printf("  PARI's thread pool %.1f us, one thread %.1f us: %.2f (goal: at most 0.55)\n", pool / count * 1e6,
              single / count * 1e6, single / pool);
  unlink(input.c_str());
}

Settings ReadSettings(int argc, char* argv[]) {
  Settings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const long value = std::strtol(argv[i + 1], nullptr, 10);
    if (name == "--semiprimes") settings.semiprimes = static_cast<int>(value);
    if (name == "--randoms") settings.randoms = static_cast<int>(value);
    if (name == "--unbalanced") settings.unbalanced = static_cast<int>(value);
    if (name == "--digits") settings.digits = static_cast<int>(value);
    if (name == "--seed") settings.seed = static_cast<unsigned long>(value);
    if (name == "--rounds") settings.rounds = std::max(1, static_cast<int>(value));
    if (name == "--jobs") {
      std::istringstream list(argv[i + 1]);
      for (std::string item; std::getline(list, item, ',');) settings.jobs.push_back(std::atoi(item.c_str()));
    }
  }
  if (settings.jobs.empty()) settings.jobs = {1, 2, 4, 8, Cores()};
  return settings;
}

}  // namespace

int main(int argc, char* argv[]) {
  if (argc == 3 && std::strcmp(argv[1], "--proof-child") == 0) return ProofChild(argv[2]);
  const Settings settings = ReadSettings(argc, argv);
  pari_init_opts(std::size_t{1} << 26, 0, INIT_JMPm | INIT_DFTm | INIT_noIMTm);
  pari_mt_nbthreads = 1;
  pari_mt_init();
  gmp_randstate_t state;
  gmp_randinit_mt(state);
  gmp_randseed_ui(state, settings.seed);
  const std::vector<std::string> semiprimes = BalancedSemiprimes(state, settings.semiprimes, settings.digits);
  const std::vector<std::string> randoms = RandomNumbers(state, settings.randoms, settings.digits);
  const std::vector<std::string> unbalanced = UnbalancedProducts(state, settings.unbalanced);
  std::printf("%d-digit numbers, seed %lu, %d cores\n", settings.digits, settings.seed, Cores());
  Report("balanced semiprimes", semiprimes, settings, 8);
  Report("random numbers", randoms, settings, 6);
  Report("30-bit x 57-60-bit primes", unbalanced, settings, 0);
  ReportProofCpu(argv[0], randoms);
  gmp_randclear(state);
  pari_close();
  return 0;
}
