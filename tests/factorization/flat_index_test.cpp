// The sieve's flat index: every key keeps the value it was first given,
// through the table's growth, and a key met again is told apart from a new one.
#include "factorization/flat_index.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <unordered_map>

namespace quorbel {
namespace {

TEST(FlatIndex, KeepsTheFirstValueOfEachKeyThroughGrowth) {
  // Far more keys than the room made at first, with repeats; keys that
  // share their low or high bits, as roots and large primes do.
  FlatIndex index(4);
  std::unordered_map<std::uint64_t, std::uint32_t> expected;
  std::mt19937_64 random(11);
  for (std::uint32_t k = 0; k < 5000; ++k) {
    std::uint64_t key = 0;
    switch (k % 3) {
      case 0: key = random() % 2000 + 1; break;          // small, often repeated
      case 1: key = (random() % 2000 + 1) << 40; break;  // only the high bits differ
      default: key = random() | 1; break;
    }
    const auto [value, added] = index.Insert(key, k);
    const auto [it, isNew] = expected.try_emplace(key, k);
    EXPECT_EQ(added, isNew) << key;
    EXPECT_EQ(value, it->second) << key;
  }
}

}  // namespace
}  // namespace quorbel
