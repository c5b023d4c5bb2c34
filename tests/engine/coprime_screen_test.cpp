#include "engine/coprime_screen.h"

#include <gtest/gtest.h>

#include <string>

#include "numbers/decimal.h"
#include "numbers/divisibility.h"

namespace quorbel {
namespace {

Decimal Whole(UInt128 value) { return Decimal::FromParts(value, 0, false); }

// The walk's own gcd of a candidate and its distance from N.
bool WalkFindsNoDivisor(UInt128 s, UInt128 n) {
  const Decimal candidate = Whole(s);
  return !(Gcd(candidate, (Whole(n) - candidate).Abs()) > 1);
}

// Consecutive candidates from first, as the walk asks, count a multiple of
// the batch: the screen calls a candidate coprime only when the walk's gcd
// finds no divisor, and calls every candidate of a batch without a divisor
// coprime.
void ExpectScreenAgreesWithTheWalk(UInt128 n, UInt128 first, int count) {
  CoprimeScreen screen;
  for (int k = 0; k < count; k += CoprimeScreen::kBatch) {
    bool batchCoprime = true;
    for (int i = k; i < k + CoprimeScreen::kBatch; ++i) batchCoprime = batchCoprime && WalkFindsNoDivisor(first + i, n);
    for (int i = k; i < k + CoprimeScreen::kBatch; ++i) {
      const UInt128 s = first + i;
      const bool known = screen.KnownCoprime(Whole(s), Whole(n));
      const std::string where = "N " + Whole(n).ToText() + ", candidate " + Whole(s).ToText();
      if (known) {
        EXPECT_TRUE(WalkFindsNoDivisor(s, n)) << where;
      }
      EXPECT_EQ(known, batchCoprime && first + k + CoprimeScreen::kBatch < n) << where;
    }
  }
}

TEST(CoprimeScreen, AgreesWithTheWalksGcd) {
  const UInt128 semiprime = UInt128{1000003} * 1000033;
  const UInt128 large = UInt128{25000000000013} * 30000000000011;  // 27 digits
  const struct {
    UInt128 n;
    UInt128 first;
    int count;
  } cases[] = {
      {semiprime, UInt128{1000003} * 5 - 63, 640},  // a multiple of 1000003 last in its batch
      {semiprime, UInt128{1000003} * 7, 640},       // and first in its batch
      {large, 8660254037844, 6400},                 // from ⌊√N⌋, no divisor for long
      {large, 25000000000013 - 100, 192},           // past a factor
      {semiprime, semiprime - 100, 192},            // batches that reach N and beyond it
      {UInt128{1000003} * 1000033 * 2, 1000, 640},  // an even N is not screened
  };
  for (const auto& c : cases) ExpectScreenAgreesWithTheWalk(c.n, c.first, c.count);
}

// Whether the walk finds no divisor for any of the batch's candidates from
// `from`, which lies more than a batch below N.
bool WalkFindsNoDivisorInBatch(UInt128 from, UInt128 n) {
  for (UInt128 s = from; s < from + CoprimeScreen::kBatch; ++s) {
    if (!WalkFindsNoDivisor(s, n)) return false;
  }
  return from + CoprimeScreen::kBatch < n;
}

TEST(CoprimeScreen, ANextBatchPreparedAheadGetsTheVerdictsOfTheWalk) {
  // Candidates asked one after another from `first`, so that the batches
  // start at it, with the next batch's product made ahead by none, some or
  // all of its multiplications at each; then a jump back, as a new pass
  // makes, which starts a batch there, and the next batch's first candidate
  // for another N, which starts one too.
  const UInt128 p = 1000003;
  const UInt128 semiprime = p * 1000033;
  const UInt128 other = UInt128{1000033} * 1000037 * p;
  const struct {
    UInt128 n;
    UInt128 first;
  } cases[] = {
      {semiprime, p * 5 - 63},                             // the multiple of p last in the first batch
      {semiprime, p * 5 - 64},                             // first in the second
      {semiprime, p * 5 - 65},                             // second in it
      {semiprime, p * 5 - 127},                            // last in it
      {semiprime, p * 5 - 128},                            // first in the third
      {semiprime, semiprime - 300}, {other, p * 5 - 101},  // second in the batch from the jump back
  };
  for (const auto& c : cases) {
    for (const int ahead : {0, 1, 2, 70}) {
      CoprimeScreen screen;
      const auto expectWalks = [&](UInt128 s, UInt128 n, UInt128 batchFrom) {
        EXPECT_EQ(screen.KnownCoprime(Whole(s), Whole(n)), WalkFindsNoDivisorInBatch(batchFrom, n))
            << "N " << Whole(n).ToText() << ", candidate " << Whole(s).ToText() << ", " << ahead << " ahead";
        for (int k = 0; k < ahead; ++k) screen.PrepareNextBatch();
      };
      for (int i = 0; i < 320; ++i) expectWalks(c.first + i, c.n, c.first + i - i % CoprimeScreen::kBatch);
      for (int i = 37; i < 64; ++i) expectWalks(c.first + i, c.n, c.first + 37);
      const UInt128 otherN = c.n == semiprime ? other : semiprime;
      expectWalks(c.first + 101, otherN, c.first + 101);
    }
  }
}

TEST(CoprimeScreen, ANewNumberStartsAFreshBatch) {
  // 1000003 divides the candidate 5000015, after a batch for another N
  // called it coprime: the screen must not keep that verdict.
  CoprimeScreen screen;
  EXPECT_TRUE(screen.KnownCoprime(Whole(5000000), Whole(UInt128{1000033} * 1000037)));
  EXPECT_FALSE(screen.KnownCoprime(Whole(5000015), Whole(UInt128{1000003} * 1000033)));
}

TEST(CoprimeScreen, FractionsAndEmptyValuesAreNotScreened) {
  CoprimeScreen screen;
  const Decimal n = Whole(UInt128{1000003} * 1000033);
  EXPECT_FALSE(screen.KnownCoprime(Decimal::FromText("5000000.5"), n));
  EXPECT_FALSE(screen.KnownCoprime(Decimal(), n));
  EXPECT_FALSE(screen.KnownCoprime(Whole(5000000), Decimal::FromText("1000036000099.5")));
}

}  // namespace
}  // namespace quorbel
