/*
 * Checks Factor runs against GMP, on random numbers up to 10^12 and on 27-digit products of small
 * primes. CheckFactorRun drives one run and judges its report as a prime, a perfect square or a
 * composite. The engine's primality test is randomized and can let a composite pass, so a prime
 * verdict that GMP rejects is accepted only if the run's recorded draws account for it. For that,
 * the helpers recompute each draw's witness and its trial.
 */
#include <gmp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/factor_run.h"
#include "numbers/divisibility.h"
#include "support/gmp_integer.h"
#include "support/recording_host.h"
#include "support/report_lines.h"

namespace quorbel::testing {
namespace {

// Whether the witness a passes a trial for n: the powers a^(k d) for k = 1 to
// 2^s, passing at the first that is n - 1, or at k = 1 when it is 1.
bool WitnessPasses(const GmpInteger& n, const GmpInteger& a) {
  GmpInteger nMinusOne = n;
  mpz_sub_ui(nMinusOne.Get(), n.Get(), 1);
  // s counts the low zero bits of n - 1, so that n - 1 = 2^s * d with d odd: for 91, 90 = 2 * 45.
  const mp_bitcnt_t s = mpz_scan1(nMinusOne.Get(), 0);
  GmpInteger d;
  mpz_tdiv_q_2exp(d.Get(), nMinusOne.Get(), s);
  GmpInteger exponent;
  GmpInteger x;
  // Every multiple of d is tried, not just d, 2d, 4d and so on, and this lets more composites
  // pass. For n = 9 and a = 2, d is 1 and k = 3 gives 8 = n - 1, while k = 1, 2 and 4 give 2, 4
  // and 7.
  for (unsigned long k = 1; k <= (1UL << s); ++k) {
    mpz_mul_ui(exponent.Get(), d.Get(), k);
    mpz_powm(x.Get(), a.Get(), exponent.Get(), n.Get());
    if ((k == 1 && mpz_cmp_ui(x.Get(), 1) == 0) || x == nMinusOne) return true;
  }
  return false;
}

// The witness that the draw r gives for n, squared as the test squares it
// for n above 2^31.
GmpInteger WitnessOf(float r, const Decimal& n) {
  // With r in [0, 1) the witness lies in 1 to n - 1: r = 0.5 and n = 35 give 17 + 1 = 18.
  Decimal a = ((n - 1) * Decimal::FromSingle(r)).Floor().Abs() + 1;
  Decimal d = n - 1;
  while (!d.IsZero() && IsDivisible(d, 2)) d = d / 2;
  // Squared as a double, so a large square is rounded; an exact product could yield another
  // witness than the test used.
  const double square = a.ToDouble() * a.ToDouble();
  if (n > Decimal(2147483648LL) && d > square) a = Decimal::FromDouble(square);
  return GmpInteger(a.ToText());
}

// A number judged prime is prime, or five successive draws of the run were
// all witnesses that let it pass.
bool PrimeOrLetPass(const std::string& digits, const std::vector<float>& drawn) {
  const GmpInteger n(digits);
  if (n.IsProbablePrime()) return true;
  const Decimal value = Decimal::FromText(digits);
  // The draws do not say which number they served, so all of them are tried on this one, and a
  // failing witness starts the count again.
  int passing = 0;
  for (const float r : drawn) {
    passing = WitnessPasses(n, WitnessOf(r, value)) ? passing + 1 : 0;
    if (passing == 5) return true;
  }
  return false;
}

// Factors N with the Factor command and checks the report against GMP.
void CheckFactorRun(const std::string& N, std::uint32_t seed) {
  SCOPED_TRACE("N = " + N);
  ChosenDraws draws({}, seed);
  RecordingHost window(draws);
  window.numberText = N;
  window.FactorCommand();
  ASSERT_TRUE(window.report.messages.empty()) << window.report.messages.front();
  const Lines& report = window.report.lines;
  ASSERT_GE(report.size(), 2U);

  if (report[0] == "Prime: 1 * " + N) {
    EXPECT_TRUE(PrimeOrLetPass(N, draws.drawn));
    return;
  }
  const std::vector<std::string> factors = SplitFactorLine(window.report.factors);
  GmpInteger product("1");
  for (const std::string& factor : factors) product *= GmpInteger(factor);

  if (report[0].starts_with("Perfect Square: ")) {
    // The prefix is 16 characters long; in "Perfect Square: 35 * 35" the next blank is at 18,
    // which gives "35".
    const std::string root = report[0].substr(16, report[0].find(' ', 16) - 16);
    GmpInteger square(root);
    square *= GmpInteger(root);
    EXPECT_EQ(square, GmpInteger(N));
    // Three lines mean that the report ends with the invitation to factor the root, so the root
    // was judged composite.
    if (report.size() == 3) {
      EXPECT_FALSE(GmpInteger(root).IsProbablePrime());
    } else {
      EXPECT_TRUE(PrimeOrLetPass(root, draws.drawn));
    }
    return;
  }

  EXPECT_EQ(product, GmpInteger(N)) << window.report.factors;
  EXPECT_EQ(std::find(report.begin(), report.end(), "Error.............!!!!!!!!!!!!!!!"), report.end());
  ASSERT_GE(report.size(), 3U);
  // A blank line closes the report, so the completion line is second to last. It quotes the number
  // of factors, so a wrong count falls to the other branch and fails there.
  if (report[report.size() - 2] == CompleteLines(static_cast<int>(factors.size()))[1]) {
    for (const std::string& factor : factors) {
      EXPECT_TRUE(PrimeOrLetPass(factor, draws.drawn)) << factor;
    }
  } else {
    EXPECT_EQ(report[report.size() - 3], kNonprimeLines[1]);
    EXPECT_TRUE(std::any_of(factors.begin(), factors.end(), [](const std::string& factor) {
      return !GmpInteger(factor).IsProbablePrime();
    })) << window.report.factors;
  }
}

TEST(FactorOracle, RandomNumbersBelowTenToTheTwelve) {
  std::mt19937_64 numbers(20261222);
  for (std::uint32_t k = 0; k < 2000; ++k) {
    const std::uint64_t N = 1 + numbers() % 1000000000000ULL;
    CheckFactorRun(std::to_string(N), k);
    // An ASSERT in CheckFactorRun leaves only that function; this ends the loop too.
    if (HasFatalFailure()) return;
  }
}

TEST(FactorOracle, TwentySevenDigitProductsOfSmallPrimes) {
  std::mt19937_64 numbers(27);
  std::vector<std::uint32_t> primes;
  for (std::uint32_t p = 2; p < 100000; ++p) {
    if (GmpInteger(std::to_string(p)).IsProbablePrime()) primes.push_back(p);
  }
  const GmpInteger smallest("100000000000000000000000000");
  for (std::uint32_t k = 0; k < 200; ++k) {
    GmpInteger N("1");
    // A last prime of up to five digits can overshoot 27 digits, which the command refuses, so
    // such a product is dropped and built anew.
    do {
      N = GmpInteger("1");
      while (mpz_cmp(N.Get(), smallest.Get()) < 0) N *= GmpInteger(std::to_string(primes[numbers() % primes.size()]));
    } while (N.Digits().size() > 27);
    CheckFactorRun(N.Digits(), k);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace quorbel::testing
