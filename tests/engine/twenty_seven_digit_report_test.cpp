// 27-digit numbers whose searches are far too long to evaluate candidate by
// candidate: the report of the Factor command against a model of the search
// computed here with GMP from the number's primes, which finds the first
// candidate that gives a divisor after each divisor by either rule directly.
#include <gmp.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/factor_command.h"
#include "support/gmp_integer.h"
#include "support/recording_host.h"
#include "support/report_lines.h"

namespace quorbel::testing {
namespace {

GmpInteger Of(unsigned long value) {
  GmpInteger n;
  mpz_set_ui(n.get(), value);
  return n;
}

// ⌊√N⌋ as the search takes it: N's nearest Double, its root in double
// precision, rounded down.
GmpInteger FloorRootOfDouble(const GmpInteger& N) {
  GmpInteger root;
  mpz_set_d(root.get(), std::floor(std::sqrt(std::strtod(N.Digits().c_str(), nullptr))));
  return root;
}

// The odd divisors of the product of primes above `above`, increasing.
std::vector<GmpInteger> OddDivisorsAbove(const std::vector<GmpInteger>& primes, const GmpInteger& above) {
  std::vector<GmpInteger> divisors{Of(1)};
  for (const GmpInteger& p : primes) {
    if (mpz_cmp_ui(p.get(), 2) == 0) continue;
    const std::size_t count = divisors.size();
    for (std::size_t k = 0; k < count; ++k) {
      GmpInteger multiple = divisors[k];
      multiple *= p;
      divisors.push_back(multiple);
    }
  }
  std::vector<GmpInteger> above_;
  for (const GmpInteger& d : divisors) {
    if (mpz_cmp(d.get(), above.get()) > 0) above_.push_back(d);
  }
  std::sort(above_.begin(), above_.end(),
            [](const GmpInteger& a, const GmpInteger& b) { return mpz_cmp(a.get(), b.get()) < 0; });
  above_.erase(std::unique(above_.begin(), above_.end()), above_.end());
  return above_;
}

struct ModelReport {
  Lines lines;
  std::string factors;
  std::string candidates;
};

// The Factor command's report on N, the product of `primes` (with
// repetition), with the default window and every verdict right.
ModelReport ModelOf(std::vector<GmpInteger> primes) {
  GmpInteger N = Of(1);
  for (const GmpInteger& p : primes) N *= p;
  const GmpInteger T = N;
  GmpInteger root = FloorRootOfDouble(N);
  GmpInteger lo;
  GmpInteger hi;
  mpz_mul_ui(lo.get(), root.get(), 176);
  mpz_fdiv_q_ui(lo.get(), lo.get(), 100);
  mpz_mul_ui(hi.get(), root.get(), 276);
  mpz_fdiv_q_ui(hi.get(), hi.get(), 100);
  Lines lines{"Evaluating number against perfect squares between: ", lo.Digits() + "^2 and " + hi.Digits() + "^2", ""};

  GmpInteger position = lo;  // of the next candidate
  GmpInteger genNum = Of(1);
  GmpInteger sums = Of(0);
  std::vector<GmpInteger> found;
  while (!GmpInteger(N.Digits()).IsProbablePrime()) {
    GmpInteger first;  // the next candidate root
    mpz_add(first.get(), position.get(), root.get());
    // Candidates up to the next multiple of a prime of N...
    GmpInteger quiet;
    mpz_set(quiet.get(), hi.get());
    mpz_sub(quiet.get(), quiet.get(), position.get());
    mpz_add_ui(quiet.get(), quiet.get(), 1);
    for (const GmpInteger& p : primes) {
      GmpInteger offset;
      mpz_neg(offset.get(), first.get());
      mpz_fdiv_r(offset.get(), offset.get(), p.get());
      if (mpz_cmp(offset.get(), quiet.get()) < 0) quiet = offset;
    }
    // ...or up to the candidate that tries the next odd divisor.
    const std::vector<GmpInteger> odd = OddDivisorsAbove(primes, genNum);
    bool trial = false;
    if (!odd.empty()) {
      GmpInteger tries;
      mpz_sub(tries.get(), odd.front().get(), genNum.get());
      mpz_fdiv_q_ui(tries.get(), tries.get(), 2);
      mpz_sub_ui(tries.get(), tries.get(), 1);
      if (mpz_cmp(tries.get(), quiet.get()) < 0) {
        quiet = tries;
        trial = true;
      }
    }
    GmpInteger pastHi;
    mpz_add(pastHi.get(), position.get(), quiet.get());
    EXPECT_LE(mpz_cmp(pastHi.get(), hi.get()), 0) << "every pass here has a divisor";
    if (mpz_cmp(pastHi.get(), hi.get()) > 0) return {};

    const bool warned = found.empty() && mpz_cmp_ui(sums.get(), 100000) < 0;
    mpz_add(sums.get(), sums.get(), quiet.get());
    mpz_add_ui(sums.get(), sums.get(), 1);
    if (warned && mpz_cmp_ui(sums.get(), 100000) >= 0) {
      lines.insert(lines.end(), {"Composite: " + N.Digits(), "", "Probable semiprime (comprises 2 similarly sized primes).",
                                 "Factoring may require a long time... (or press Esc to cancel).", ""});
    }
    GmpInteger candidate;
    mpz_add(candidate.get(), first.get(), quiet.get());
    GmpInteger distance;
    mpz_sub(distance.get(), N.get(), candidate.get());
    mpz_abs(distance.get(), distance.get());
    mpz_addmul_ui(genNum.get(), quiet.get(), 2);
    GmpInteger divisor;
    if (trial) {
      mpz_add_ui(genNum.get(), genNum.get(), 2);
      divisor = genNum;
    } else {
      mpz_gcd(divisor.get(), candidate.get(), N.get());
    }
    lines.insert(lines.end(), {"Composite: " + N.Digits(), "",
                               std::string(trial ? "Gen Num: " : "Sqr Diff: ") + candidate.Digits() + " , " +
                                   distance.Digits() + "  =  GCD: " + divisor.Digits()});
    found.push_back(divisor);
    mpz_divexact(N.get(), N.get(), divisor.get());
    std::erase_if(primes, [&](const GmpInteger& p) {
      if (!mpz_divisible_p(divisor.get(), p.get())) return false;
      mpz_divexact(divisor.get(), divisor.get(), p.get());
      return true;
    });
    root = FloorRootOfDouble(N);
    mpz_add(position.get(), position.get(), quiet.get());
    mpz_add_ui(position.get(), position.get(), 1);
  }
  found.push_back(N);

  std::string factors;
  bool allPrime = true;
  for (const GmpInteger& f : found) {
    factors += (factors.empty() ? "" : " * ") + f.Digits();
    allPrime = allPrime && f.IsProbablePrime();
  }
  const Lines end = allPrime ? CompleteLines(static_cast<int>(found.size())) : kNonprimeLines;
  lines.insert(lines.end(), end.begin(), end.end());
  return {lines, factors, sums.Digits()};
}

// A random prime from low to high, drawn from the seeded state.
GmpInteger PrimeBetween(gmp_randstate_t random, const GmpInteger& low, const GmpInteger& high) {
  GmpInteger span;
  mpz_sub(span.get(), high.get(), low.get());
  GmpInteger p;
  do {
    mpz_urandomm(p.get(), random, span.get());
    mpz_add(p.get(), p.get(), low.get());
    mpz_nextprime(p.get(), p.get());
  } while (mpz_cmp(p.get(), high.get()) > 0);
  return p;
}

GmpInteger PowerOfTen(unsigned long exponent) {
  GmpInteger power;
  mpz_ui_pow_ui(power.get(), 10, exponent);
  return power;
}

void ExpectReportOf(const std::vector<GmpInteger>& primes, std::uint32_t seed) {
  GmpInteger N = Of(1);
  for (const GmpInteger& p : primes) N *= p;
  SCOPED_TRACE("N = " + N.Digits());
  ASSERT_EQ(N.Digits().size(), 27U);
  const ModelReport model = ModelOf(primes);
  ChosenDraws draws({}, seed);
  RecordingHost window(draws);
  window.numberText = N.Digits();
  FactorCommand(window.Host());
  EXPECT_EQ(window.report.lines, model.lines);
  EXPECT_EQ(window.report.factors, model.factors);
  EXPECT_EQ(window.report.ProgressToolTipText(), " " + model.candidates + " perfect square sums");
  EXPECT_TRUE(window.report.messages.empty());
  GmpInteger product = Of(1);
  std::size_t start = 0;
  for (std::size_t star; (star = window.report.factors.find(" * ", start)) != std::string::npos; start = star + 3) {
    product *= GmpInteger(window.report.factors.substr(start, star - start));
  }
  product *= GmpInteger(window.report.factors.substr(start));
  EXPECT_EQ(product, N) << window.report.factors;
}

class TwentySevenDigits : public ::testing::Test {
 protected:
  TwentySevenDigits() {
    gmp_randinit_default(random_);
    gmp_randseed_ui(random_, 27);
  }
  ~TwentySevenDigits() override { gmp_randclear(random_); }
  GmpInteger Prime(unsigned long from, unsigned long below) {
    GmpInteger high = Of(below);
    mpz_sub_ui(high.get(), high.get(), 1);
    return PrimeBetween(random_, Of(from), high);
  }
  // The primes, and a last one below `below` that gives their product 27 digits.
  std::vector<GmpInteger> WithLast(std::vector<GmpInteger> primes, const GmpInteger& below) {
    GmpInteger product = Of(1);
    for (const GmpInteger& p : primes) product *= p;
    GmpInteger low;
    mpz_cdiv_q(low.get(), PowerOfTen(26).get(), product.get());
    GmpInteger high = PowerOfTen(27);
    mpz_sub_ui(high.get(), high.get(), 1);
    mpz_fdiv_q(high.get(), high.get(), product.get());
    if (mpz_cmp(high.get(), below.get()) >= 0) {
      high = below;
      mpz_sub_ui(high.get(), high.get(), 1);
    }
    primes.push_back(PrimeBetween(random_, low, high));
    return primes;
  }

  gmp_randstate_t random_;
};

const unsigned long kTenToThe13 = 10'000'000'000'000UL;

TEST_F(TwentySevenDigits, BalancedSemiprimes) {
  // Both primes between 10^13 and 10^14.
  for (std::uint32_t k = 0; k < 40; ++k) {
    ExpectReportOf(WithLast({Prime(kTenToThe13, 10 * kTenToThe13)}, Of(10 * kTenToThe13)), k);
  }
}

TEST_F(TwentySevenDigits, ThreeNineDigitPrimes) {
  for (std::uint32_t k = 0; k < 40; ++k) {
    ExpectReportOf(WithLast({Prime(500'000'000, 1'000'000'000), Prime(500'000'000, 1'000'000'000)},
                            Of(1'000'000'000)), k);
  }
}

TEST_F(TwentySevenDigits, SquareOfAPrimeTimesAPrime) {
  for (std::uint32_t k = 0; k < 40; ++k) {
    const GmpInteger p = Prime(500'000'000, 1'000'000'000);
    ExpectReportOf(WithLast({p, p}, Of(1'000'000'000)), k);
  }
}

TEST_F(TwentySevenDigits, AFactorAboveTwoToTheSixtyFour) {
  // 2^64 is about 1.8 * 10^19: a 7-digit prime below 5 * 10^6 times one above 2^64.
  GmpInteger twoTo64;
  mpz_ui_pow_ui(twoTo64.get(), 2, 64);
  for (std::uint32_t k = 0; k < 40; ++k) {
    const std::vector<GmpInteger> primes = WithLast({Prime(1'000'000, 5'000'000)}, PowerOfTen(21));
    ASSERT_GT(mpz_cmp(primes.back().get(), twoTo64.get()), 0);
    ExpectReportOf(primes, k);
  }
}

}  // namespace
}  // namespace quorbel::testing
