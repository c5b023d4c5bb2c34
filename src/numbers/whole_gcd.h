#pragma once

#include <cstdint>

#include "numbers/wide_uint.h"

namespace quorbel::wide {

// value mod divisor for a nonzero 64-bit divisor: one 64-bit division when
// value fits a word, else two 128-by-64-bit divisions.
inline std::uint64_t Remainder(UInt128 value, std::uint64_t divisor) noexcept {
  const std::uint64_t high = HighWord(value);
  if (high == 0) return LowWord(value) % divisor;
  return DivideNarrow(high % divisor, LowWord(value), divisor).remainder;
}

// The greatest common divisor of two nonzero values.
UInt128 WholeGcd(UInt128 a, UInt128 b) noexcept;

}  // namespace quorbel::wide
