// Preloaded into the program: the factoring library says so on standard
// error and fails with one of its own errors on one number,
// 10000007600001443 = 100000037 * 100000039, whose primes the program's own
// short rho and first curves miss, and factors every other.
#include <dlfcn.h>
#include <pari/pari.h>
#include <unistd.h>

extern "C" GEN factorint(GEN n, long flag) {
  if (equaliu(n, 10000007600001443UL)) {
    static const char kMessage[] = "planted failure\n";
    if (write(STDERR_FILENO, kMessage, sizeof kMessage - 1) >= 0) pari_err(e_MISC, "planted failure");
  }
  const auto libraryFactor = reinterpret_cast<GEN (*)(GEN, long)>(dlsym(RTLD_NEXT, "factorint"));
  return libraryFactor(n, flag);
}
