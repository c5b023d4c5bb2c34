#pragma once

#include <gmp.h>

#include "modexp/mod_arith128.h"
#include "support/gmp_integer.h"

namespace quorbel::testing {

// GMP as the independent oracle for two-word arithmetic.
inline UInt128 GmpModPow(UInt128 base, UInt128 exponent, UInt128 modulus) {
  GmpInteger b(base), e(exponent), m(modulus), r;
  mpz_powm(r.Get(), b.Get(), e.Get(), m.Get());
  return r.Value();
}

inline UInt128 GmpModMul(UInt128 a, UInt128 b, UInt128 modulus) {
  GmpInteger x(a), y(b), m(modulus), r;
  mpz_mul(r.Get(), x.Get(), y.Get());
  mpz_mod(r.Get(), r.Get(), m.Get());
  return r.Value();
}

}  // namespace quorbel::testing
