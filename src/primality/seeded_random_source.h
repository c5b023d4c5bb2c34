#pragma once

#include <cstdint>
#include <random>

#include "primality/random_source.h"

namespace quorbel {

// A random source that repeats: the stream is fixed by the seed given once,
// and Reseed() leaves it running, so every primality test still draws fresh
// values but a whole run can be repeated exactly. Next() gives 24 random bits
// over 2^24, like the clock-seeded source.
class SeededRandomSource final : public RandomSource {
 public:
  explicit SeededRandomSource(std::uint64_t seed) : engine_(seed) {}

  // The seed of stream number `stream` of the streams that seed fixes: each
  // stream differs from the others and from seed's own.
  static std::uint64_t StreamSeed(std::uint64_t seed, std::uint64_t stream);

  void Reseed() override {}
  float Next() override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace quorbel
