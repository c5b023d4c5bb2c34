#include "factorization/prime_factors.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "numbers/decimal.h"
#include "numbers/run_error.h"
#include "support/gmp_integer.h"

namespace quorbel {
namespace {

UInt128 Whole(const char* digits) { return Decimal::FromText(digits).RawCoefficient(); }

std::string Digits(UInt128 n) { return Decimal::FromParts(n, 0, false).ToText(); }

// GMP's verdict, as an oracle independent of the library under test.
bool GmpCallsPrime(UInt128 n) { return testing::GmpInteger(n).IsProbablePrime(40); }

// The factorization is increasing, of primes, and multiplies back to n.
void ExpectFactorizationOf(UInt128 n, const std::vector<PrimePower>& powers) {
  UInt128 product = 1;
  UInt128 previous = 1;
  for (const PrimePower& power : powers) {
    EXPECT_GT(power.prime, previous) << Digits(n);
    EXPECT_GE(power.exponent, 1) << Digits(n);
    EXPECT_TRUE(GmpCallsPrime(power.prime)) << Digits(power.prime) << " in " << Digits(n);
    for (int k = 0; k < power.exponent; ++k) product *= power.prime;
    previous = power.prime;
  }
  EXPECT_TRUE(product == n) << "the factors do not multiply back to " << Digits(n);
}

// The library is started inside the process of a program that handles its own
// signals and may use GMP itself: neither may change under it. First in the
// file, so that it also starts the library when the tests share a process.
TEST(PrimeFactors, LeavesSignalHandlersAndGmpAllocatorsAlone) {
  struct sigaction before {};
  struct sigaction after {};
  sigaction(SIGINT, nullptr, &before);
  sigaction(SIGSEGV, nullptr, &after);
  const auto segvBefore = after.sa_handler;
  void* (*allocateBefore)(size_t) = nullptr;
  mp_get_memory_functions(&allocateBefore, nullptr, nullptr);

  // 2 * 536871131^3 + 1, a prime whose proof is left to the library.
  ASSERT_EQ(PrimeFactors(UInt128{536871131} * 536871131 * 536871131 * 2 + 1).size(), 1U);

  sigaction(SIGINT, nullptr, &after);
  EXPECT_EQ(after.sa_handler, before.sa_handler);
  sigaction(SIGSEGV, nullptr, &after);
  EXPECT_EQ(after.sa_handler, segvBefore);
  void* (*allocateAfter)(size_t) = nullptr;
  mp_get_memory_functions(&allocateAfter, nullptr, nullptr);
  EXPECT_EQ(allocateAfter, allocateBefore);
}

TEST(PrimeFactors, KnownFactorizations) {
  const UInt128 two64 = UInt128{1} << 64;
  const struct {
    UInt128 n;
    std::vector<PrimePower> powers;
  } cases[] = {
      {1, {}},
      {2, {{2, 1}}},
      {91, {{7, 1}, {13, 1}}},
      {2187, {{3, 7}}},
      {UInt128{1} << 95, {{2, 95}}},
      {Whole("18446744073709551557"), {{Whole("18446744073709551557"), 1}}},  // largest prime below 2^64
      {Whole("18446744073709551629"), {{Whole("18446744073709551629"), 1}}},  // smallest prime above 2^64
      {kLargestCoefficient,
       {{3, 2},
        {5, 1},
        {7, 1},
        {13, 1},
        {17, 1},
        {97, 1},
        {193, 1},
        {241, 1},
        {257, 1},
        {673, 1},
        {65537, 1},
        {22253377, 1}}},
      {Whole("750000000000665000000000143"), {{Whole("25000000000013"), 1}, {Whole("30000000000011"), 1}}},
      {(two64 + 13) * 3, {{3, 1}, {two64 + 13, 1}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PrimeFactors(c.n), c.powers) << Digits(c.n);
  }
}

TEST(PrimeFactors, RandomNumbersFactorCompletely) {
  std::mt19937_64 random(20261222);
  for (int k = 0; k < 300; ++k) {
    const int bits = 2 + k % 95;
    const UInt128 mask = (UInt128{1} << bits) - 1;
    const UInt128 n = ((UInt128{random()} << 64 | random()) & mask) | 1;
    ExpectFactorizationOf(n, PrimeFactors(n));
  }
}

TEST(PrimeFactors, RefusesNumbersOutOfRange) {
  EXPECT_THROW(PrimeFactors(0), RunError);
  EXPECT_THROW(PrimeFactors(kLargestCoefficient + 1), RunError);
}

}  // namespace
}  // namespace quorbel
