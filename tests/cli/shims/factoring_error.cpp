// Preloaded into the program: the factoring library says so on standard
// error and fails with one of its own errors on one number, the prime
// 2 * 536871131^3 + 1, whose proof the program leaves to the library, and
// factors every other.
#include <dlfcn.h>
#include <pari/pari.h>
#include <unistd.h>

extern "C" GEN factorint(GEN n, long flag) {
  if (signe(n) > 0 && equalii(n, addiu(shifti(powuu(536871131, 3), 1), 1))) {
    static const char kMessage[] = "planted failure\n";
    if (write(STDERR_FILENO, kMessage, sizeof kMessage - 1) >= 0) pari_err(e_MISC, "planted failure");
  }
  const auto libraryFactor = reinterpret_cast<GEN (*)(GEN, long)>(dlsym(RTLD_NEXT, "factorint"));
  return libraryFactor(n, flag);
}
