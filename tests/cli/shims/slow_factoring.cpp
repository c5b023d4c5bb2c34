// Preloaded into the program: the factoring library's factorization says so
// on standard error and then takes half a minute, a step that does not look
// at the interrupt flag.
#include <dlfcn.h>
#include <unistd.h>

using GEN = long*;

extern "C" GEN factorint(GEN n, long flag) {
  static const char kMessage[] = "factoring\n";
  if (write(STDERR_FILENO, kMessage, sizeof kMessage - 1) < 0) return nullptr;
  for (unsigned left = 30; left > 0;) left = sleep(left);  // signals do not cut it short
  const auto library_factor = reinterpret_cast<GEN (*)(GEN, long)>(dlsym(RTLD_NEXT, "factorint"));
  return library_factor(n, flag);
}
