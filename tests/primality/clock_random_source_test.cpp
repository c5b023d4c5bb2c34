/*
 * Checks the range, granularity and spread of the clock-seeded draws, and that reseeding changes
 * the sequence.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "primality/random_source.h"

namespace quorbel {
namespace {

TEST(ClockRandomSource, DrawsMultiplesOf2ToTheMinus24SpreadOverTheUnitInterval) {
  ClockRandomSource random;
  random.Reseed();
  std::array<int, 16> buckets{};
  constexpr int kDraws = 16000;
  for (int i = 0; i < kDraws; ++i) {
    const float r = random.Next();
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    // Scaling by a power of two is exact in a float, so a whole result proves that r is a multiple
    // of 2^-24.
    const float scaled = r * 0x1p24f;
    ASSERT_EQ(scaled, std::floor(scaled));
    // The range checks above keep the index within 0 to 15; r = 0.5, for example, counts in bucket
    // 8.
    ++buckets[static_cast<int>(r * 16)];
  }
  // 1000 expected in each, with a standard deviation of about 31.
  for (const int count : buckets) {
    EXPECT_GT(count, 800);
    EXPECT_LT(count, 1200);
  }
}

TEST(ClockRandomSource, EveryReseedStartsAFreshSequence) {
  ClockRandomSource first, second;
  first.Reseed();
  second.Reseed();
  const std::array<float, 4> a = {first.Next(), first.Next(), first.Next(), first.Next()};
  const std::array<float, 4> b = {second.Next(), second.Next(), second.Next(), second.Next()};
  EXPECT_NE(a, b);
  first.Reseed();
  const std::array<float, 4> c = {first.Next(), first.Next(), first.Next(), first.Next()};
  EXPECT_NE(a, c);
}

}  // namespace
}  // namespace quorbel
