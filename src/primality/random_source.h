#pragma once

#include <cstdint>

namespace quorbel {

// The random generator of the program: reseeded from the clock before each
// use, then drawing uniform single-precision values in [0, 1).
class RandomSource {
 public:
  virtual void Reseed() = 0;
  virtual float Next() = 0;

 protected:
  ~RandomSource() = default;
};

// Mixes the ticks of a high-resolution clock into its state on every
// Reseed(), so that two reseeds within one tick still differ. Next() gives
// 24 random bits over 2^24, every multiple of 2^-24 in [0, 1) alike.
class ClockRandomSource final : public RandomSource {
 public:
  void Reseed() override;
  float Next() override;

 private:
  std::uint64_t state_ = 0;
};

}  // namespace quorbel
