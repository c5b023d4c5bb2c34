#pragma once

#include <gmp.h>

#include "modexp/mod_arith128.h"
#include "numbers/decimal.h"
#include "support/gmp_integer.h"

namespace quorbel::testing {

inline bool GmpIsPrime(UInt128 n) { return GmpInteger(n).IsProbablePrime(40); }

inline UInt128 GmpNextPrime(UInt128 after) {
  GmpInteger p(after);
  mpz_nextprime(p.Get(), p.Get());
  return p.Value();
}

// The smallest prime k 2^s + 1 with k odd and at least `from`, so that
// n - 1 has exactly s factors 2.
inline UInt128 PrimeWithTwoPower(int s, UInt128 from) {
  const UInt128 step = static_cast<UInt128>(1) << s;
  UInt128 k = from > 1 ? (from - 1 + step - 1) / step : 1;
  if (k % 2 == 0) ++k;
  while (!GmpIsPrime(k * step + 1)) k += 2;
  return k * step + 1;
}

inline UInt128 PowerOfTen(int e) {
  UInt128 x = 1;
  for (int i = 0; i < e; ++i) x *= 10;
  return x;
}

inline Decimal ToDecimal(UInt128 x) { return Decimal::FromParts(x, 0, false); }

}  // namespace quorbel::testing
