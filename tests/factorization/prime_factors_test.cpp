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

UInt128 NextPrime(UInt128 n) {
  testing::GmpInteger prime(n);
  mpz_nextprime(prime.Get(), prime.Get());
  return prime.Value();
}

// (6k + 1)(12k + 1)(18k + 1) for the first k from `from` that makes all
// three prime: a Carmichael number.
UInt128 CarmichaelFrom(std::uint64_t from) {
  for (std::uint64_t k = from;; ++k) {
    const UInt128 a = 6 * UInt128{k} + 1, b = 12 * UInt128{k} + 1, c = 18 * UInt128{k} + 1;
    if (GmpCallsPrime(a) && GmpCallsPrime(b) && GmpCallsPrime(c)) return a * b * c;
  }
}

// Numbers that the cheap stage's methods find hard or that sit at their
// edges, each factored into primes that multiply back.
TEST(PrimeFactors, HardCases) {
  const UInt128 two32 = UInt128{1} << 32;
  const UInt128 two35 = UInt128{1} << 35;
  const UInt128 two64 = UInt128{1} << 64;
  const UInt128 two70 = UInt128{1} << 70;
  const UInt128 p44 = NextPrime(UInt128{1} << 44);
  const UInt128 p13Digits = NextPrime(10'000'000'000'000ULL);
  UInt128 below32 = two32 - 1;
  while (!GmpCallsPrime(below32)) below32 -= 2;
  const UInt128 p15 = NextPrime(UInt128{1} << 15);
  const UInt128 p20 = NextPrime(UInt128{1} << 20);
  UInt128 threeTo60 = 1;
  for (int k = 0; k < 60; ++k) threeTo60 *= 3;
  const struct {
    const char* kind;
    UInt128 n;
  } cases[] = {
      {"square of a 32-bit prime", NextPrime(two32) * NextPrime(two32)},
      {"square of a 41-bit prime", NextPrime(UInt128{1} << 40) * NextPrime(UInt128{1} << 40)},
      {"square of a 48-bit prime", NextPrime(UInt128{1} << 47) * NextPrime(UInt128{1} << 47)},
      {"fourth power", p20 * p20 * p20 * p20},
      {"sixth power", p15 * p15 * p15 * p15 * p15 * p15},
      {"3^60", threeTo60},
      {"2^64 - 1", two64 - 1},
      {"2^64 + 1", two64 + 1},
      {"primes on either side of 2^32", below32 * NextPrime(two32)},
      {"2^70 - 1", two70 - 1},
      {"2^70 + 1", two70 + 1},
      {"35-bit primes near 2^70", NextPrime(two35) * NextPrime(two35 + 1000)},
      {"next primes from 2^44", p44 * NextPrime(p44)},
      {"next primes from 10^13", p13Digits * NextPrime(p13Digits)},
      {"Carmichael 561", 561},
      {"Carmichael 41041", 41041},
      {"Carmichael 9746347772161", 9746347772161ULL},
      {"Carmichael of 27 digits", CarmichaelFrom(100'000'000)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    ExpectFactorizationOf(c.n, PrimeFactors(c.n));
  }
}

TEST(PrimeFactors, RefusesNumbersOutOfRange) {
  EXPECT_THROW(PrimeFactors(0), RunError);
  EXPECT_THROW(PrimeFactors(kLargestCoefficient + 1), RunError);
}

}  // namespace
}  // namespace quorbel
