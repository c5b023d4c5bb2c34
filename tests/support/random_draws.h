#pragma once

#include <cstddef>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "primality/random_source.h"

namespace quorbel::testing {

// Gives the draws it was made with, in order, and counts how it is used; a
// draw beyond them fails the test.
class ScriptedRandom final : public RandomSource {
 public:
  explicit ScriptedRandom(std::vector<float> draws) : draws_(std::move(draws)) {}

  void Reseed() override { ++reseeds; }
  float Next() override;

  int reseeds = 0;
  std::size_t drawsTaken = 0;

 private:
  std::vector<float> draws_;
};

// Gives the chosen draws first, then a seeded stream; remembers every draw.
class ChosenDraws final : public RandomSource {
 public:
  explicit ChosenDraws(std::vector<float> chosen = {}, std::uint32_t seed = 1);

  // Replaces the chosen draws still to come.
  void Choose(std::vector<float> chosen);

  void Reseed() override { ++reseeds; }
  float Next() override;

  std::vector<float> drawn;
  int reseeds = 0;

 private:
  std::vector<float> chosen_;
  std::size_t nextChosen_ = 0;
  std::mt19937 stream_;
};

// The draw that makes the primality test of n try the witness w (w up to
// about 10^5): floor((n - 1) * r) + 1 = w for r in the middle of its
// interval, far enough from either end to survive rounding to single
// precision and to 7 digits.
inline float DrawForWitness(double w, double n) { return static_cast<float>((w - 0.5) / (n - 1)); }

// The draws that make 27 a nonprime report: 27 is judged composite, the
// divisor 3 leaves the cofactor 9, which the stop test judges prime with
// five lying witnesses and the factor list then judges composite (any draw
// passes for 3).
inline std::vector<float> DrawsForNonprimeTwentySeven() {
  std::vector<float> chosen{DrawForWitness(2, 27)};
  for (const int liar : {2, 5, 8, 2, 5}) chosen.push_back(DrawForWitness(liar, 9));
  for (int k = 0; k < 6; ++k) chosen.push_back(DrawForWitness(3, 9));
  return chosen;
}

}  // namespace quorbel::testing
