// Preloaded into the program: the factoring library raises an error in the
// middle of its start-up, where its own recovery would end the process.
#include <pari/pari.h>

extern "C" void pari_init_primes(ulong) { pari_err(e_MEM); }
