#pragma once

#include <random>

#include "modexp/mod_arith128.h"

namespace quorbel::testing {

// A uniform number of at most `bits` bits (1 to 128).
inline UInt128 RandomBits(std::mt19937_64& rng, int bits) {
  const UInt128 x = (static_cast<UInt128>(rng()) << 64) | rng();
  return bits >= 128 ? x : x & ((static_cast<UInt128>(1) << bits) - 1);
}

// A uniform number below `bound` (bound >= 1), by rejection.
inline UInt128 RandomBelow(std::mt19937_64& rng, UInt128 bound) {
  int bits = 0;
  while (bits < 128 && (static_cast<UInt128>(1) << bits) < bound) ++bits;
  while (true) {
    const UInt128 x = RandomBits(rng, bits);
    if (x < bound) return x;
  }
}

}  // namespace quorbel::testing
