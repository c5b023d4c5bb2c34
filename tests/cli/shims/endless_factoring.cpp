// Preloaded into the program: the factoring library's factorization says so
// on standard error and then never returns, a step that does not look at the
// interrupt flag.
#include <unistd.h>

using GEN = long*;

// The factoring library's own name, so that it takes the library's place.
extern "C" GEN factorint(GEN /*n*/, long /*flag*/) {  // NOLINT(readability-identifier-naming)
  static const char kMessage[] = "factoring\n";
  if (write(STDERR_FILENO, kMessage, sizeof kMessage - 1) < 0) return nullptr;
  while (true) pause();  // a signal's handler returns here
}
