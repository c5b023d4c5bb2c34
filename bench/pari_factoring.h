#pragma once

#include <pari/pari.h>

namespace quorbel {

// PARI's factorization of the decimal text, every prime of 2^64 or more
// proven by isprime, as the program's own factorization does. False when a
// prime could not be proven. PARI must be started.
inline bool PariFactorProven(const char* number) {
  const pari_sp top = avma;
  const GEN factors = Z_factor(strtoi(number));
  const GEN primes = gel(factors, 1);
  const GEN limit = int2n(64);
  bool proven = true;
  for (long i = 1; i < lg(primes); ++i) {
    if (cmpii(gel(primes, i), limit) >= 0 && !isprime(gel(primes, i))) proven = false;
  }
  set_avma(top);
  return proven;
}

}  // namespace quorbel
