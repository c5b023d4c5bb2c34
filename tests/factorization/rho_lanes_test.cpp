// Rho's eight sequences in vector lanes against each sequence alone.
#include "factorization/rho_lanes.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "factorization/curve_lanes.h"
#include "factorization/pollard_rho.h"
#include "gmp_numbers.h"
#include "modexp/mod_arith128.h"

namespace quorbel {
namespace {

using RhoLanesTest = GmpNumbers;

// A lane that reports something reports what its sequence alone gives; the
// lanes find a divisor exactly when some sequence alone does. The products
// of five 13-bit primes have a sequence (c = 1 and c = 4) whose batch
// meets every prime at once in the batch where the lanes stop, which takes
// the lanes through its steps one at a time from the batch's start.
TEST_F(RhoLanesTest, EachSequenceOfTheLanesGivesWhatItGivesAlone) {
  if (!CurveLanesRun()) GTEST_SKIP() << "the processor has no 52-bit vector multiply-add";
  std::vector<UInt128> numbers = {UInt128{1009} * 1013 * 1019 * 1021 * 1031 * 1033 * 1039,
                                  UInt128{6011} * 8923 * 8563 * 7643 * 6689,
                                  UInt128{8689} * 5743 * 8089 * 8861 * 5647,
                                  UInt128{65537} * 65539 * 65543 * 65551 * 65557,
                                  UInt128{31} * 4611686018427387847ULL,
                                  UInt128{1099511627689ULL} * 1099511627689ULL,
                                  (UInt128{1} << 99) + 1};
  for (const UInt128 product : RandomProducts({{12, 60}, {16, 70}, {20, 79}, {44, 55}}, 12)) numbers.push_back(product);
  int proper = 0, none = 0;
  for (const UInt128 number : numbers) {
    ASSERT_TRUE(number >> 64 != 0 && number < kCurveLanesModulusLimit);
    const Montgomery128 ring(number);
    for (const long steps : {1L, 40L, 300L, 1024L}) {
      const std::array<UInt128, kRhoLanes> inLanes = TryRhoLanes(number, steps);
      bool lanesSplit = false, aloneSplit = false;
      for (int lane = 0; lane < kRhoLanes; ++lane) {
        long budget = steps;
        const UInt128 alone = BrentSequence(ring, ring.ToForm(static_cast<UInt128>(lane) + 1), budget);
        const UInt128 got = inLanes[lane];
        if (got != 1) {
          ASSERT_TRUE(got == alone) << static_cast<double>(number) << " lane " << lane << " over " << steps;
        }
        ASSERT_TRUE(number % got == 0);
        lanesSplit = lanesSplit || (got != 1 && got != number);
        aloneSplit = aloneSplit || (alone != 1 && alone != number);
        proper += got != 1 && got != number ? 1 : 0;
      }
      ASSERT_EQ(lanesSplit, aloneSplit) << static_cast<double>(number) << " over " << steps;
      none += lanesSplit ? 0 : 1;
    }
  }
  EXPECT_GT(proper, 50) << "lanes find divisors";
  EXPECT_GT(none, 20) << "and some find nothing";
}

}  // namespace
}  // namespace quorbel
