/*
 * Checks that a seed fully determines the stream of draws, that reseeding leaves the stream's
 * position alone, and that seeds derived for numbered streams repeat and do not collide.
 */
#include "primality/seeded_random_source.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace quorbel {
namespace {

// Draws count values, reseeding before every one when asked, as the
// primality test reseeds before each of its tests.
std::vector<float> Draws(std::uint64_t seed, int count, bool reseedEach) {
  SeededRandomSource random(seed);
  std::vector<float> draws;
  for (int i = 0; i < count; ++i) {
    if (reseedEach) random.Reseed();
    draws.push_back(random.Next());
  }
  return draws;
}

TEST(SeededRandomSource, TheSameSeedRepeatsTheStreamAndReseedDoesNotRestartIt) {
  const std::vector<float> plain = Draws(7, 64, false);
  EXPECT_EQ(Draws(7, 64, false), plain);
  // Reseeding before each of the 64 draws must change nothing; a restart would repeat the first
  // value throughout.
  EXPECT_EQ(Draws(7, 64, true), plain);
  EXPECT_NE(Draws(8, 64, false), plain);
  // Guards against a constant stream, which would meet the repeat checks above.
  EXPECT_NE(plain.front(), plain.back());
}

TEST(SeededRandomSource, StreamsOfOneSeedRepeatAndDifferFromEachOtherAndFromOtherSeeds) {
  std::set<std::uint64_t> seeds;
  for (std::uint64_t seed : {0, 1, 2}) {
    for (std::uint64_t stream = 0; stream < 1000; ++stream) {
      const std::uint64_t streamSeed = SeededRandomSource::StreamSeed(seed, stream);
      EXPECT_EQ(SeededRandomSource::StreamSeed(seed, stream), streamSeed);
      seeds.insert(streamSeed);
    }
  }
  // Three seeds with 1000 streams each give 3000 set entries only if no two derived seeds are
  // equal.
  EXPECT_EQ(seeds.size(), 3000U);
  EXPECT_NE(Draws(SeededRandomSource::StreamSeed(7, 0), 64, false),
            Draws(SeededRandomSource::StreamSeed(7, 1), 64, false));
}

TEST(SeededRandomSource, DrawsMultiplesOf2ToTheMinus24InTheUnitInterval) {
  for (const float r : Draws(12345, 4096, false)) {
    ASSERT_GE(r, 0.0f);
    ASSERT_LT(r, 1.0f);
    const float scaled = r * 0x1p24f;
    // Equality with the floor holds only for whole numbers, and scaling by 2^24 adds no rounding.
    ASSERT_EQ(scaled, std::floor(scaled));
  }
}

}  // namespace
}  // namespace quorbel
