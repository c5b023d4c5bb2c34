#pragma once

#include <cstdint>

namespace quorbel {

// The increment of SplitMix64's state: the golden ratio in 64 bits.
inline constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15;

// The finalizer of SplitMix64: every input bit reaches every output bit.
constexpr std::uint64_t Mix64(std::uint64_t z) noexcept {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

}  // namespace quorbel
