#include "factorization/pari_library.h"

#include <fcntl.h>
#include <pari/pari.h>
#include <unistd.h>

#include <csetjmp>

#include "factorization/address_space.h"

namespace quorbel {
namespace {

// PARI's start-up takes its stack and about a megabyte more; when this much
// cannot be mapped it is not tried, as it would end the process.
constexpr std::size_t kStartReserve = kPariStackBytes + 2'000'000;

// PARI's errors during its start-up come back here instead of ending the
// process.
sigjmp_buf* startEscape = nullptr;

extern "C" void LeaveStart(long) { siglongjmp(*startEscape, 1); }

// Standard error goes to /dev/null while it lives: PARI writes its
// complaints there, some of them past its own output channels.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

bool Start() {
  if (!AddressSpaceFor(kStartReserve)) return false;
  const QuietStandardError quiet;
  void (*const recover)(long) = cb_pari_err_recover;
  cb_pari_err_recover = LeaveStart;
  static sigjmp_buf escape;
  startEscape = &escape;
  volatile bool started = false;
  if (sigsetjmp(escape, 0) == 0) {
    // Without INIT_JMPm, which would put back PARI's recovery that ends the
    // process; without PARI's signal handlers, so that the program's own
    // handling of signals stays as it is; without PARI's GMP allocators, so
    // that other users of GMP in the process keep theirs; and without its
    // thread pool: a proof on many threads costs more CPU than it saves once
    // every core factors.
    pari_init_opts(kPariStackBytes, 0, INIT_DFTm | INIT_noINTGMPm | INIT_noIMTm);
    pari_mt_nbthreads = 1;
    pari_mt_init();
    started = true;
  }
  startEscape = nullptr;
  cb_pari_err_recover = recover;
  return started;
}

}  // namespace

bool StartPariLibrary() {
  static const bool started = Start();
  return started;
}

}  // namespace quorbel
