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

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Settings {
  int semiprimes = 1000;
  int randoms = 10000;
  int digits = 27;
  unsigned long seed = 20240611;
};

std::string Text(const mpz_t n) {
  std::vector<char> digits(mpz_sizeinbase(n, 10) + 2);
  return mpz_get_str(digits.data(), 10, n);
}

// A random number of exactly the given number of digits.
void RandomOfDigits(mpz_t out, gmp_randstate_t state, int digits) {
  mpz_t low;
  mpz_init(low);
  mpz_ui_pow_ui(low, 10, static_cast<unsigned long>(digits - 1));
  mpz_t span;
  mpz_init(span);
  mpz_mul_ui(span, low, 9);
  mpz_urandomm(out, state, span);
  mpz_add(out, out, low);
  mpz_clears(low, span, nullptr);
}

// Products of two primes of about half the digits each, of exactly digits digits.
std::vector<std::string> BalancedSemiprimes(gmp_randstate_t state, int count, int digits) {
  std::vector<std::string> numbers;
  mpz_t p, q, n;
  mpz_inits(p, q, n, nullptr);
  while (static_cast<int>(numbers.size()) < count) {
    RandomOfDigits(p, state, digits / 2);
    RandomOfDigits(q, state, digits - digits / 2);
    mpz_nextprime(p, p);
    mpz_nextprime(q, q);
    mpz_mul(n, p, q);
    if (Text(n).size() == static_cast<std::size_t>(digits)) {
      numbers.push_back(Text(n));
    }
  }
  mpz_clears(p, q, n, nullptr);
  return numbers;
}

std::vector<std::string> RandomNumbers(gmp_randstate_t state, int count, int digits) {
  std::vector<std::string> numbers;
  mpz_t n;
  mpz_init(n);
  for (int i = 0; i < count; ++i) {
    RandomOfDigits(n, state, digits);
    numbers.push_back(Text(n));
  }
  mpz_clear(n);
  return numbers;
}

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
    const pari_sp top = avma;
    const GEN factors = Z_factor(strtoi(number.c_str()));
    const GEN primes = gel(factors, 1);
    const GEN limit = int2n(64);
    for (long i = 1; i < lg(primes); ++i) {
      if (cmpii(gel(primes, i), limit) >= 0 && !isprime(gel(primes, i))) {
        std::fprintf(stderr, "PARI could not prove a factor of %s prime\n", number.c_str());
      }
    }
    set_avma(top);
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
