// The elliptic curve stage against the group theory it rests on: PARI gives
// the order of the start point of a curve modulo a prime, and that order
// decides whether the curve finds the prime in its first stage, in its
// second, or not at all.
#include "factorization/elliptic_curve_factor.h"

#include <gmp.h>
#include <gtest/gtest.h>
#include <pari/pari.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "factorization/curve_lanes.h"
#include "factorization/pari_library.h"
#include "gmp_numbers.h"

namespace quorbel {
namespace {

enum class Stage { kFirst, kSecond, kNever };

struct Bounds {
  int first;
  int second;
};

// The order of Suyama's start point for sigma on its curve modulo p, by
// PARI, through the curve's Weierstrass form Y^2 = X^3 + A B X^2 + B^2 X
// with the point (B x, B^2); 0 when the curve is singular modulo p.
std::uint64_t StartPointOrder(const std::string& p, int sigma) {
  const pari_sp top = avma;
  const std::string gp = "iferr(my(p = " + p + ", u = Mod(" + std::to_string(sigma * sigma - 5) + ", p), v = Mod(" +
                         std::to_string(4 * sigma) +
                         ", p), x = u^3 / v^3, A = (v - u)^3 * (3*u + v) / (4 * u^3 * v) - 2,"
                         " B = x^3 + A*x^2 + x, E = ellinit([0, A*B, 0, B^2, 0]));"
                         " ellorder(E, [B*x, B^2]), error, 0)";
  const std::uint64_t order = itou(gp_read_str(gp.c_str()));
  set_avma(top);
  return order;
}

bool IsPrime(std::uint64_t r) { return uisprime(r) != 0; }

// Where a curve finds p, from the order of its start point, or nothing
// when the order does not decide it: after the first stage the point's
// order r is the order over its gcd with the product of the prime powers up
// to the first bound; r = 1 is found there, a prime r up to the second bound
// in the second stage, and an r beyond every multiple of the point the
// second stage makes (below the second bound plus two giant steps) never.
std::optional<Stage> StageThatFinds(std::uint64_t order, Bounds bounds) {
  if (order == 0) return std::nullopt;
  std::uint64_t r = order;
  for (std::uint64_t q = 2; q <= static_cast<std::uint64_t>(bounds.first); ++q) {
    if (!IsPrime(q)) continue;
    std::uint64_t power = q;
    while (power * q <= static_cast<std::uint64_t>(bounds.first)) power *= q;
    for (std::uint64_t left = power; left % q == 0 && r % q == 0; left /= q) r /= q;
  }
  if (r == 1) return Stage::kFirst;
  if (r > static_cast<std::uint64_t>(bounds.first) && r <= static_cast<std::uint64_t>(bounds.second) && IsPrime(r)) {
    return Stage::kSecond;
  }
  if (r > static_cast<std::uint64_t>(bounds.second) + std::uint64_t{2} * CurvePlan::kGiantStep) return Stage::kNever;
  return std::nullopt;
}

// What the curves sigma = 6, 7, ... give for n = p q, or nothing when it is
// not decided: a curve returns the prime it finds in an earlier stage than
// the other, and nothing when it finds both in the same stage.
std::optional<UInt128> ExpectedDivisor(UInt128 p, UInt128 q, const std::string& pText, const std::string& qText,
                                       Bounds bounds, int curves) {
  for (int c = 0; c < curves; ++c) {
    const std::optional<Stage> atP = StageThatFinds(StartPointOrder(pText, 6 + c), bounds);
    const std::optional<Stage> atQ = StageThatFinds(StartPointOrder(qText, 6 + c), bounds);
    if (!atP || !atQ) return std::nullopt;
    if (*atP < *atQ) return p;
    if (*atQ < *atP) return q;
  }
  return UInt128{0};
}

class EllipticCurveFactorTest : public GmpNumbers {
 protected:
  void SetUp() override {
    ASSERT_TRUE(PariReadyOnThisThread());
    GmpNumbers::SetUp();
  }
  static std::string Text(const mpz_t value) {
    std::string digits(mpz_sizeinbase(value, 10) + 2, '\0');
    mpz_get_str(digits.data(), 10, value);
    return digits.c_str();
  }
};

TEST_F(EllipticCurveFactorTest, FindsExactlyWhatThePointOrdersForetell) {
  // One and two curves, on products below 2^64 (one-word arithmetic) and
  // above (two words), under bounds with the first giant step at 1 and later.
  struct Case {
    Bounds bounds;
    int curves;
    unsigned smallBits;
    unsigned largeBits;
  };
  // (The larger primes stay below 50 bits, where PARI finds orders quickly.)
  const Case cases[] = {{{150, 7500}, 1, 26, 44},
                        {{150, 7500}, 2, 24, 30},
                        {{60, 3000}, 1, 22, 46},
                        {{400, 20000}, 2, 30, 40},
                        {{150, 7500}, 1, 30, 32}};
  for (const Case& test : cases) {
    const CurvePlan plan(test.bounds.first, test.bounds.second);
    int first = 0, second = 0, never = 0;
    for (int k = 0; k < 150; ++k) {
      RandomPrime(p, state, test.smallBits);
      RandomPrime(q, state, test.largeBits);
      mpz_mul(n, p, q);
      const std::optional<UInt128> expected =
          ExpectedDivisor(FromMpz(p), FromMpz(q), Text(p), Text(q), test.bounds, test.curves);
      if (!expected) continue;
      const UInt128 found = EllipticCurveFactor(FromMpz(n), plan, test.curves);
      EXPECT_TRUE(found == *expected) << Text(n) << " with bounds " << test.bounds.first << ", " << test.bounds.second
                                      << " and " << test.curves << " curves";
      // Which stage the first curve found it in, to see every stage exercised.
      const std::optional<Stage> stage = StageThatFinds(StartPointOrder(Text(p), 6), test.bounds);
      if (stage == Stage::kFirst) ++first;
      if (stage == Stage::kSecond) ++second;
      if (stage == Stage::kNever) ++never;
    }
    EXPECT_GT(first, 0);
    EXPECT_GT(second, 0);
    EXPECT_GT(never, 0);
  }
}

TEST_F(EllipticCurveFactorTest, AFoundFactorDividesAndTheSameNumberGivesTheSameFactor) {
  // Prime powers, three primes and Carmichael numbers as well as two primes.
  const UInt128 cases[] = {UInt128{1000003} * 1000003 * 1000003,
                           UInt128{4294967291ULL} * 4294967279ULL,
                           UInt128{1000000007} * 1000000009 * 998244353,
                           41041,
                           825265,
                           321197185,
                           UInt128{4611686018427387847ULL} * 1000000007};
  for (const UInt128 number : cases) {
    const UInt128 found = EllipticCurveFactor(number, CheapCurvePlan(), 40);
    ASSERT_NE(found, 0U) << static_cast<std::uint64_t>(number);
    EXPECT_TRUE(found > 1 && found < number && number % found == 0) << static_cast<std::uint64_t>(number);
    EXPECT_TRUE(EllipticCurveFactor(number, CheapCurvePlan(), 40) == found);
  }
}

// The lanes make eight curves at once in 52-bit limbs; each must give what
// its curve gives alone, as the first curve of a count to find a divisor
// tells, for every count from one to two batches. The products have a
// factor of 20 to 29 bits, which some curves find and others do not, beside
// moduli just above 2^64 and just below the lanes' limit of 2^100, prime powers,
// several small primes that a curve may find all at once (n itself), and
// factors that Suyama's set-up of a curve meets (sigma = 6 gives u = 31).
TEST_F(EllipticCurveFactorTest, EachCurveOfTheLanesGivesWhatItGivesAlone) {
  if (!CurveLanesRun()) GTEST_SKIP() << "the processor has no 52-bit vector multiply-add";
  std::vector<UInt128> numbers = {UInt128{1009} * 1013 * 1019 * 1021 * 1031 * 1033 * 1039,
                                  UInt128{1000003} * 1000033 * 1000037 * 1000039, UInt128{31} * 4611686018427387847ULL,
                                  UInt128{59} * 139 * 4611686018427387847ULL,
                                  UInt128{1099511627689ULL} * 1099511627689ULL};
  for (const UInt128 product : RandomProducts({{20, 46}, {24, 66}, {28, 71}, {29, 71}}, 12)) numbers.push_back(product);
  const CurvePlan plan(150, 7500);
  int found = 0;
  for (const UInt128 number : numbers) {
    ASSERT_TRUE(CurvesRunInLanes(number));
    for (int curves = 1; curves <= 16; ++curves) {
      const UInt128 alone = EllipticCurveFactor(number, plan, curves, CurveArithmetic::kOneAtATime);
      const UInt128 inLanes = EllipticCurveFactor(number, plan, curves);
      ASSERT_TRUE(inLanes == alone) << static_cast<double>(number) << " with " << curves << " curves";
      if (inLanes != 0) {
        ASSERT_TRUE(inLanes > 1 && inLanes < number && number % inLanes == 0);
        ++found;
      }
    }
  }
  EXPECT_GT(found, 200) << "most counts find a divisor";
  EXPECT_LT(found, 16 * static_cast<int>(numbers.size())) << "and some do not";
}

}  // namespace
}  // namespace quorbel
