// Preloaded into the program: the factoring library says so on standard
// error and fails with one of its own errors on one number,
// 10000004400000259 = 100000007 * 100000037, whose primes are too large for
// the program's own short rho to find first, and factors every other.
#include <dlfcn.h>
#include <pari/pari.h>
#include <unistd.h>

extern "C" GEN factorint(GEN n, long flag) {
  if (equaliu(n, 10000004400000259UL)) {
    static const char kMessage[] = "planted failure\n";
    if (write(STDERR_FILENO, kMessage, sizeof kMessage - 1) >= 0) pari_err(e_MISC, "planted failure");
  }
  const auto libraryFactor = reinterpret_cast<GEN (*)(GEN, long)>(dlsym(RTLD_NEXT, "factorint"));
  return libraryFactor(n, flag);
}
