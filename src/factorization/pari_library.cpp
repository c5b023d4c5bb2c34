#include "factorization/pari_library.h"

#include <pari/pari.h>

namespace quorbel {

void StartPariLibrary() {
  // Without PARI's signal handlers, so that the program's own handling of
  // signals stays as it is, and without PARI's GMP allocators, so that other
  // users of GMP in the process keep theirs. Without its thread pool: a proof
  // on many threads costs more CPU than it saves once every core factors.
  static const bool started = [] {
    pari_init_opts(kPariStackBytes, 0, INIT_JMPm | INIT_DFTm | INIT_noINTGMPm | INIT_noIMTm);
    pari_mt_nbthreads = 1;
    pari_mt_init();
    return true;
  }();
  (void)started;
}

}  // namespace quorbel
