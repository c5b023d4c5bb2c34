/*
 * Steps a 64-bit state by kGoldenGamma and mixes it into each float drawn.
 */
#include <chrono>

#include "primality/mix64.h"
#include "primality/random_source.h"

namespace quorbel {

void ClockRandomSource::Reseed() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  state_ = Mix64(state_ ^ static_cast<std::uint64_t>(ticks)) + kGoldenGamma;
}

float ClockRandomSource::Next() {
  state_ += kGoldenGamma;
  constexpr float kUnit = 1.0f / (1 << 24);
  // 24 bits fit a float's significand exactly, so no draw rounds up to 1.
  return static_cast<float>(Mix64(state_) >> 40) * kUnit;
}

}  // namespace quorbel
