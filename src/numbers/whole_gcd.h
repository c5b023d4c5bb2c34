#pragma once

#include <cstdint>

#include "numbers/wide_uint.h"

namespace quorbel::wide {

// value mod divisor for a nonzero 64-bit divisor, by two 128-by-64-bit divisions.
std::uint64_t Remainder(UInt128 value, std::uint64_t divisor) noexcept;

// The greatest common divisor of two nonzero values.
UInt128 WholeGcd(UInt128 a, UInt128 b) noexcept;

}  // namespace quorbel::wide
