// Where the quiet candidates end, at the bounds that random searches of
// small numbers never reach: roots and distances near 10^28, odd numbers
// tried near 10^28, and trial divisors far ahead.
#include "engine/candidate_events.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/decimal.h"

namespace quorbel {
namespace {

// A product, because 10^27 does not fit a 64-bit literal.
constexpr UInt128 kTenTo27 = UInt128{1'000'000'000'000'000'000ULL} * 1'000'000'000ULL;
constexpr UInt128 kTenTo28 = 10 * kTenTo27;
constexpr auto kS = [](UInt128 value) { return static_cast<Int128>(value); };

// Values are compared as text, so that a failed check shows the 128-bit numbers in decimal.
std::string Text(UInt128 n) { return Decimal::FromParts(n, 0, false).ToText(); }

TEST(CandidateEvents, QuietRunsEndWhereTheNextCandidateMustBeEvaluated) {
  // Each candidate takes the next root and the next odd number after genNum. From 24 with genNum
  // 1, 24 tries 3 and 25 tries 5, then 26 is a multiple of 13: two quiet. With genNum 3, 25
  // already tries 7, which divides 91: one quiet. With genNum 999403 the 300th candidate tries
  // 999403 + 600 = 1000003, a factor, so 299 are quiet. The distance is N less the root: 10^27 + 9
  // * 10^27 reaches 10^28, so none is quiet there.
  const struct {
    const char* what;
    UInt128 N;
    std::vector<PrimePower> primes;
    Int128 firstRoot;
    UInt128 most;
    UInt128 genNum;
    UInt128 quiet;
  } cases[] = {
      {"91 from 24: 3 and 5 tried, 26 a multiple of 13", 91, {{7, 1}, {13, 1}}, 24, 10, 1, 2},
      {"no further than asked", 91, {{7, 1}, {13, 1}}, 24, 1, 1, 1},
      {"a trial divisor first: 7 tried at 25", 91, {{7, 1}, {13, 1}}, 24, 10, 3, 1},
      {"the root 0", 1, {}, 0, 100, 1, 0},
      {"a multiple of a prime", 91, {{7, 1}, {13, 1}}, 26, 100, 1, 0},
      {"negative roots stop before 0", 1, {}, -7, 100, 1, 7},
      {"negative roots up to a multiple", 91, {{7, 1}, {13, 1}}, -30, 100, 1, 2},
      {"roots stop before 10^28", 1, {}, kS(kTenTo28 - 5), 100, 1, 5},
      {"a root of 10^28", 1, {}, kS(kTenTo28), 100, 1, 0},
      {"distances stop before 10^28", kTenTo27, {{2, 27}, {5, 27}}, -kS(9 * kTenTo27), 100, 1, 0},
      {"distances just below 10^28", kTenTo27, {{2, 27}, {5, 27}}, -kS(9 * kTenTo27 - 1), 100, 1, 1},
      {"odd numbers tried stay below 10^28", 1, {}, 5, 100, kTenTo28 - 5, 2},
      {"a trial divisor 299 candidates ahead", 1000036000099, {{1000003, 1}, {1000033, 1}}, 2, 100000, 999403, 299},
      {"a power of 2: the next root is even", 1024, {{2, 10}}, 1, 1000, 1, 1},
      {"no odd divisor left above the last tried",
       UInt128{1009} * 1013,
       {{1009, 1}, {1013, 1}},
       1,
       500,
       UInt128{1009} * 1013,
       500},
  };
  for (const auto& c : cases) {
    auto events = CandidateEvents::For(c.N, c.primes);
    ASSERT_TRUE(events) << c.what;
    EXPECT_EQ(Text(events->QuietCandidates(c.firstRoot, c.most, c.genNum)), Text(c.quiet)) << c.what;
  }
}

// A division is taken only when what is left of N has all its primes. 364 = 4 * 7 * 13 has no 5,
// and 8 needs three twos where there are two. Neither attempt may change N, or 364 / 26 would not
// give 14 afterwards.
TEST(CandidateEvents, FollowsDivisionsMadeOfItsPrimes) {
  auto events = CandidateEvents::For(UInt128{4} * 91, {{2, 2}, {7, 1}, {13, 1}});
  ASSERT_TRUE(events);
  EXPECT_FALSE(events->DivideOut(5));
  EXPECT_FALSE(events->DivideOut(8));
  EXPECT_TRUE(events->DivideOut(26));
  EXPECT_EQ(Text(events->N()), "14");
  // 14 from 15: 15 quiet (3 tried), 16 a multiple of 2.
  EXPECT_EQ(Text(events->QuietCandidates(15, 100, 1)), "1");
  EXPECT_TRUE(events->DivideOut(14));
  EXPECT_EQ(Text(events->N()), "1");
  // With N down to 1 no prime is left to end the run, so all 100 candidates asked for are quiet.
  EXPECT_EQ(Text(events->QuietCandidates(15, 100, 1)), "100");
}

// The powers must multiply to exactly N: 7 * 11 is 77, not 91. An exponent of 0 is refused even
// where the product is right, and so is N = 0. The upper bound is strict, so 10^28 is refused and
// 10^28 - 1 accepted.
TEST(CandidateEvents, TakesOnlyPrimesThatMultiplyToANumberBelowTenTo28) {
  EXPECT_FALSE(CandidateEvents::For(91, {{7, 1}, {11, 1}}));
  EXPECT_FALSE(CandidateEvents::For(91, {{7, 1}, {13, 0}, {13, 1}}));
  EXPECT_FALSE(CandidateEvents::For(0, {}));
  EXPECT_FALSE(CandidateEvents::For(kTenTo28, {{2, 28}, {5, 28}}));
  EXPECT_TRUE(CandidateEvents::For(
      kTenTo28 - 1, {{3, 2}, {11, 1}, {29, 1}, {101, 1}, {239, 1}, {281, 1}, {4649, 1}, {909091, 1}, {121499449, 1}}));
}

}  // namespace
}  // namespace quorbel
