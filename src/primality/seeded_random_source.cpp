/*
 * Draws repeatable floats from a seeded 64-bit engine and derives stream seeds by mixing.
 */
#include "primality/seeded_random_source.h"

#include "primality/mix64.h"

namespace quorbel {

std::uint64_t SeededRandomSource::StreamSeed(std::uint64_t seed, std::uint64_t stream) {
  // The + 1 makes stream 0 add kGoldenGamma rather than nothing.
  return Mix64(Mix64(seed) + (stream + 1) * kGoldenGamma);
}

float SeededRandomSource::Next() {
  constexpr float kUnit = 1.0f / (1 << 24);
  return static_cast<float>(engine_() >> 40) * kUnit;
}

}  // namespace quorbel
