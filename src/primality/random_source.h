#pragma once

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

// Seeds from a high-resolution clock on every Reseed().
class ClockRandomSource final : public RandomSource {
 public:
  void Reseed() override;
  float Next() override;

 private:
  unsigned long long state_ = 0;
};

}  // namespace quorbel
