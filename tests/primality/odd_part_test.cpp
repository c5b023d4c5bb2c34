#include "primality/odd_part.h"

#include <gtest/gtest.h>

#include <random>

#include "gmp_numbers.h"

namespace quorbel {
namespace {

TEST(OddPart, BitsGiveWhatTheHalvingGives) {
  std::mt19937_64 bits(29);
  for (int i = 0; i < 3000; ++i) {
    // n - 1 = k 2^s for every s up to 90, k of any size, n up to 2^92.
    const int s = i % 91;
    const UInt128 k = ((static_cast<UInt128>(bits()) << 64) | bits()) >> (36 + s) | 1;
    const UInt128 n = (k << s) + 1;
    const OddPart halved = HalvedOddPart(testing::ToDecimal(n));
    const OddPart fromBits = BitOddPart(n);
    EXPECT_EQ(fromBits.s, s);
    EXPECT_EQ(halved.s, s) << testing::ToDecimal(n).ToText();
    EXPECT_EQ(halved.d, fromBits.d) << testing::ToDecimal(n).ToText();
    EXPECT_EQ(fromBits.d, testing::ToDecimal(k));
  }
  EXPECT_EQ(HalvedOddPart(2).s, 0);
  EXPECT_EQ(BitOddPart(2).d, 1);
}

}  // namespace
}  // namespace quorbel
