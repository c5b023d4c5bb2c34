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
