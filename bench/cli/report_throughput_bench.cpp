// quorbel --report on standard input beside coreutils factor and bare PARI
// factorization of the same numbers, in one run: totals, numbers per second
// and the ratios between them.
#include <fcntl.h>
#include <gmp.h>
#include <pari/pari.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "pari_factoring.h"
#include "test_numbers.h"

extern char** environ;

namespace {

using quorbel::BalancedSemiprimes;
using quorbel::RandomNumbers;
using Clock = std::chrono::steady_clock;

struct Settings {
  int semiprimes = 1000;
  int randoms = 10000;
  int digits = 27;
  unsigned long seed = 20240611;
};

// Seconds for a program to read every number on standard input, its output
// thrown away; negative when it fails.
double PipeSeconds(const std::vector<std::string>& numbers, std::vector<const char*> argv) {
  char path[] = "/tmp/quorbel-bench-XXXXXX";
  const int file = mkstemp(path);
  {
    std::ofstream input(path);
    for (const std::string& number : numbers) input << number << '\n';
  }
  close(file);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, path, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  argv.push_back(nullptr);

  const auto start = Clock::now();
  pid_t child = 0;
  int status = -1;
  if (posix_spawnp(&child, argv[0], &actions, nullptr, const_cast<char* const*>(argv.data()), environ) == 0) {
    waitpid(child, &status, 0);
  }
  const std::chrono::duration<double> elapsed = Clock::now() - start;
  posix_spawn_file_actions_destroy(&actions);
  unlink(path);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? elapsed.count() : -1;
}

// Seconds for PARI to factor every number, proving each prime factor of 2^64 or more.
double PariSeconds(const std::vector<std::string>& numbers) {
  const auto start = Clock::now();
  for (const std::string& number : numbers) {
    if (!quorbel::PariFactorProven(number.c_str())) {
      std::fprintf(stderr, "PARI could not prove a factor of %s prime\n", number.c_str());
    }
  }
  const std::chrono::duration<double> elapsed = Clock::now() - start;
  return elapsed.count();
}

void Report(const char* name, const std::vector<std::string>& numbers) {
  const double count = static_cast<double>(numbers.size());
  const double quorbel = PipeSeconds(numbers, {QUORBEL_BINARY, "--report"});
  const double factor = PipeSeconds(numbers, {"factor"});
  const double pari = PariSeconds(numbers);
  std::printf("%s: %zu numbers\n", name, numbers.size());
  std::printf("  %-22s %10.3f s %12.1f numbers/s\n", "quorbel --report", quorbel, count / quorbel);
  std::printf("  %-22s %10.3f s %12.1f numbers/s\n", "coreutils factor", factor, count / factor);
  std::printf("  %-22s %10.3f s %12.1f numbers/s\n", "PARI factor + proof", pari, count / pari);
  if (quorbel < 0 || factor < 0) {
    std::printf("  a program failed; no ratios\n");
    return;
  }
  std::printf("  factor time / quorbel time:  %8.2f (goal: at least %s)\n", factor / quorbel,
              std::strcmp(name, "semiprimes") == 0 ? "20" : "1");
  std::printf("  quorbel time / PARI time:    %8.2f (goal: at most 1.5)\n", quorbel / pari);
}

Settings ReadSettings(int argc, char* argv[]) {
  Settings settings;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const long value = std::strtol(argv[i + 1], nullptr, 10);
    if (name == "--semiprimes") settings.semiprimes = static_cast<int>(value);
    if (name == "--randoms") settings.randoms = static_cast<int>(value);
    if (name == "--digits") settings.digits = static_cast<int>(value);
    if (name == "--seed") settings.seed = static_cast<unsigned long>(value);
  }
  return settings;
}

}  // namespace

int main(int argc, char* argv[]) {
  const Settings settings = ReadSettings(argc, argv);
  pari_init(std::size_t{1} << 26, 1u << 20);
  gmp_randstate_t state;
  gmp_randinit_mt(state);
  gmp_randseed_ui(state, settings.seed);
  const std::vector<std::string> semiprimes = BalancedSemiprimes(state, settings.semiprimes, settings.digits);
  const std::vector<std::string> randoms = RandomNumbers(state, settings.randoms, settings.digits);
  std::printf("%d-digit numbers, seed %lu\n", settings.digits, settings.seed);
  Report("semiprimes", semiprimes);
  Report("random numbers", randoms);
  gmp_randclear(state);
  pari_close();
  return 0;
}
