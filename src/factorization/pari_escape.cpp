#include "factorization/pari_escape.h"

#include <pari/pari.h>
#include <unistd.h>

#include <csetjmp>
#include <mutex>

namespace quorbel {
namespace {

// This thread's escape while a step runs. A thread's PARI start clears its
// error trap, so that an error there reaches PARI's recovery, which comes
// here.
thread_local sigjmp_buf* escape = nullptr;

// PARI asks this first, before it writes the error out: an error met in a
// step leaves at once, without a word of PARI's on standard error.
extern "C" int HandleInEscape(GEN) {
  if (escape != nullptr) siglongjmp(*escape, 1);
  return 0;
}

extern "C" void LeaveToEscape(long) {
  if (escape != nullptr) siglongjmp(*escape, 1);
  // An error outside every trap and step: nothing can be recovered, and the
  // process ends with a word in place of a crash.
  static const char kMessage[] = "quorbel: the factoring library failed\n";
  const ssize_t written = write(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  static_cast<void>(written);
  _exit(1);
}

// Plain C inside the trap: PARI leaves it by longjmp, which must not cross a
// C++ object's lifetime.
bool RunTrapped(void (*step)(void*), void* context) {
  volatile bool done = false;
  pari_CATCH(CATCH_ALL) { done = false; }
  pari_TRY {
    step(context);
    done = true;
  }
  pari_ENDCATCH;
  return done;
}

}  // namespace

bool RunEscapingPariErrors(void (*step)(void*), void* context) {
  static std::once_flag installed;
  std::call_once(installed, [] {
    cb_pari_err_handle = HandleInEscape;
    cb_pari_err_recover = LeaveToEscape;
  });
  sigjmp_buf here;
  sigjmp_buf* const outer = escape;
  escape = &here;
  // An escape passes over the trap's own putting back of this one.
  jmp_buf* const trap = iferr_env;
  volatile bool done = false;
  if (sigsetjmp(here, 0) == 0) {
    done = RunTrapped(step, context);
  } else {
    iferr_env = trap;
  }
  escape = outer;
  return done;
}

}  // namespace quorbel
