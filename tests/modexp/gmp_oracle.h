#pragma once

#include <gmp.h>

#include "modexp/mod_arith128.h"
#include "support/gmp_integer.h"

namespace quorbel::testing {

// GMP as the independent oracle for two-word arithmetic.
inline UInt128 GmpModPow(UInt128 base, UInt128 exponent, UInt128 modulus) {
  GmpInteger b(base), e(exponent), m(modulus), r;
  mpz_powm(r.get(), b.get(), e.get(), m.get());
  return r.Value();
}

inline UInt128 GmpModMul(UInt128 a, UInt128 b, UInt128 modulus) {
  GmpInteger x(a), y(b), m(modulus), r;
  mpz_mul(r.get(), x.get(), y.get());
  mpz_mod(r.get(), r.get(), m.get());
  return r.Value();
}

}  // namespace quorbel::testing
