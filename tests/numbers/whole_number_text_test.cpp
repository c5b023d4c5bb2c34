#include "numbers/whole_number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "gmp_oracle.h"

namespace quorbel {
namespace {

// GMP's digits beside the program's: at the edges of each 64-bit word, of
// each 19-digit run and of the range, then across it at random.
TEST(WholeNumberTextTest, WritesTheDigitsGmpWrites) {
  constexpr UInt128 kTwoPow64 = UInt128{1} << 64;
  constexpr UInt128 kTenPow19 = 10'000'000'000'000'000'000ULL;
  std::vector<UInt128> values = {0,
                                 9,
                                 10,
                                 kTwoPow64 - 1,
                                 kTwoPow64,
                                 kTwoPow64 + 1,
                                 kTenPow19 - 1,
                                 kTenPow19,
                                 kTenPow19 * kTenPow19 - 1,
                                 kTenPow19 * kTenPow19,
                                 kTenPow19 * kTenPow19 + 1,
                                 kTenPow19 * 7 + 3,
                                 ~UInt128{0}};
  std::mt19937_64 words(20270104);
  for (int k = 0; k < 10000; ++k) {
    // Of every width: 128 random bits shifted right by 0 to 127.
    values.push_back((UInt128{words()} << 64 | words()) >> (words() % 128));
  }
  for (const UInt128 value : values) {
    const std::string expected = oracle::ToMpz(value).get_str();
    ASSERT_EQ(WholeNumberText(value), expected);
  }
}

}  // namespace
}  // namespace quorbel
