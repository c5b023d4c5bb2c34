#include <chrono>

#include "primality/random_source.h"

namespace quorbel {
namespace {

constexpr std::uint64_t kGoldenGamma = 0x9E3779B97F4A7C15;

// The finalizer of SplitMix64: every input bit reaches every output bit.
std::uint64_t Mix(std::uint64_t z) noexcept {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
  return z ^ (z >> 31);
}

}  // namespace

void ClockRandomSource::Reseed() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  state_ = Mix(state_ ^ static_cast<std::uint64_t>(ticks)) + kGoldenGamma;
}

float ClockRandomSource::Next() {
  state_ += kGoldenGamma;
  constexpr float kUnit = 1.0f / (1 << 24);
  return static_cast<float>(Mix(state_) >> 40) * kUnit;
}

}  // namespace quorbel
