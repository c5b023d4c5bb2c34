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

#include "engine/factor_run.h"
#include "support/gmp_integer.h"
#include "support/recording_host.h"
#include "support/report_lines.h"

namespace quorbel::testing {
namespace {

GmpInteger Of(unsigned long value) {
  GmpInteger n;
  mpz_set_ui(n.Get(), value);
  return n;
}

// ⌊√N⌋ as the search takes it: N's nearest Double, its root in double
// precision, rounded down.
GmpInteger FloorRootOfDouble(const GmpInteger& N) {
  GmpInteger root;
  // strtod rounds the decimal text to the nearest double, where mpz_get_d would truncate. The root
  // of a 27-digit N is below 2^53, so it goes back into an integer exactly.
  mpz_set_d(root.Get(), std::floor(std::sqrt(std::strtod(N.Digits().c_str(), nullptr))));
  return root;
}

// The odd divisors of the product of primes above `above`, increasing.
std::vector<GmpInteger> OddDivisorsAbove(const std::vector<GmpInteger>& primes, const GmpInteger& above) {
  std::vector<GmpInteger> divisors{Of(1)};
  for (const GmpInteger& p : primes) {
    // genNum starts at 1 and grows by 2, so it can never reach an even divisor.
    if (mpz_cmp_ui(p.Get(), 2) == 0) continue;
    const std::size_t count = divisors.size();
    // Each prime appends p times every divisor so far. Primes 3, 3 give 1, 3, 3, 9, so a repeated
    // prime leaves duplicates.
    for (std::size_t k = 0; k < count; ++k) {
      GmpInteger multiple = divisors[k];
      multiple *= p;
      divisors.push_back(multiple);
    }
  }
  std::vector<GmpInteger> larger;
  for (const GmpInteger& d : divisors) {
    if (mpz_cmp(d.Get(), above.Get()) > 0) larger.push_back(d);
  }
  std::sort(larger.begin(), larger.end(),
            [](const GmpInteger& a, const GmpInteger& b) { return mpz_cmp(a.Get(), b.Get()) < 0; });
  // std::unique drops only equal neighbours, so the sort must come first.
  larger.erase(std::unique(larger.begin(), larger.end()), larger.end());
  return larger;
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
  // The window in whole hundredths of the root, rounded down: for 91 the root 9 gives 1584 / 100 =
  // 15 and 2484 / 100 = 24.
  mpz_mul_ui(lo.Get(), root.Get(), 176);
  mpz_fdiv_q_ui(lo.Get(), lo.Get(), 100);
  mpz_mul_ui(hi.Get(), root.Get(), 276);
  mpz_fdiv_q_ui(hi.Get(), hi.Get(), 100);
  Lines lines{"Evaluating number against perfect squares between: ", lo.Digits() + "^2 and " + hi.Digits() + "^2", ""};

  GmpInteger position = lo;  // of the next candidate
  // position, genNum and sums run on from one divisor to the next and hi stays fixed; N, primes
  // and root change when a divisor is taken out.
  GmpInteger genNum = Of(1);
  GmpInteger sums = Of(0);
  std::vector<GmpInteger> found;
  // Each pass jumps to the next candidate that gives a divisor; at its top the product of primes
  // is N. For 91, first is 24, with 13 dividing 2 further on and 7 dividing 4 further on. So quiet
  // is 2, the candidate 26, the distance 65 and the divisor 13; N becomes 7 and the loop ends with
  // sums at 3.
  while (!GmpInteger(N.Digits()).IsProbablePrime()) {
    GmpInteger first;  // the next candidate root
    mpz_add(first.Get(), position.Get(), root.Get());
    // Candidates up to the next multiple of a prime of N...
    GmpInteger quiet;
    // quiet counts the candidates before the hit. It starts as all that remain, hi included, so if
    // neither rule lowers it, pastHi exceeds hi.
    mpz_set(quiet.Get(), hi.Get());
    mpz_sub(quiet.Get(), quiet.Get(), position.Get());
    mpz_add_ui(quiet.Get(), quiet.Get(), 1);
    for (const GmpInteger& p : primes) {
      GmpInteger offset;
      mpz_neg(offset.Get(), first.Get());
      // The floor remainder of -first is never negative: it is the distance up to the next
      // multiple of p, and 0 when first is one itself.
      mpz_fdiv_r(offset.Get(), offset.Get(), p.Get());
      if (mpz_cmp(offset.Get(), quiet.Get()) < 0) quiet = offset;
    }
    // ...or up to the candidate that tries the next odd divisor.
    const std::vector<GmpInteger> odd = OddDivisorsAbove(primes, genNum);
    bool trial = false;
    if (!odd.empty()) {
      GmpInteger tries;
      // The hit itself makes the last step of 2, hence the 1 taken off: from 1 to 7 is 3 steps, 2
      // of them quiet.
      mpz_sub(tries.Get(), odd.front().Get(), genNum.Get());
      mpz_fdiv_q_ui(tries.Get(), tries.Get(), 2);
      mpz_sub_ui(tries.Get(), tries.Get(), 1);
      // Strictly less, so on a tie the common divisor wins: for 91 both rules wait 2 candidates,
      // and the divisor is 13, not 7.
      if (mpz_cmp(tries.Get(), quiet.Get()) < 0) {
        quiet = tries;
        trial = true;
      }
    }
    GmpInteger pastHi;
    mpz_add(pastHi.Get(), position.Get(), quiet.Get());
    EXPECT_LE(mpz_cmp(pastHi.Get(), hi.Get()), 0) << "every pass here has a divisor";
    // ASSERT cannot be used in a function that returns a value, so the failure is recorded above
    // and an empty report returned.
    if (mpz_cmp(pastHi.Get(), hi.Get()) > 0) return {};

    // The warning comes at most once, when the count reaches 100000 before any divisor: 99999
    // quiet candidates and the hit are enough. Its lines go before the divisor's, so the Composite
    // line appears twice.
    const bool warned = found.empty() && mpz_cmp_ui(sums.Get(), 100000) < 0;
    mpz_add(sums.Get(), sums.Get(), quiet.Get());
    mpz_add_ui(sums.Get(), sums.Get(), 1);
    if (warned && mpz_cmp_ui(sums.Get(), 100000) >= 0) {
      lines.insert(lines.end(),
                   {"Composite: " + N.Digits(), "", "Probable semiprime (comprises 2 similarly sized primes).",
                    "Factoring may require a long time... (or press Esc to cancel).", ""});
    }
    GmpInteger candidate;
    mpz_add(candidate.Get(), first.Get(), quiet.Get());
    GmpInteger distance;
    mpz_sub(distance.Get(), N.Get(), candidate.Get());
    // N shrinks with each divisor while position keeps rising, so the candidate can exceed N.
    mpz_abs(distance.Get(), distance.Get());
    // Quiet candidates add 2 each. A trial hit adds its own 2 and lands on odd.front(); a common
    // divisor adds none.
    mpz_addmul_ui(genNum.Get(), quiet.Get(), 2);
    GmpInteger divisor;
    if (trial) {
      mpz_add_ui(genNum.Get(), genNum.Get(), 2);
      divisor = genNum;
    } else {
      mpz_gcd(divisor.Get(), candidate.Get(), N.Get());
    }
    lines.insert(lines.end(), {"Composite: " + N.Digits(), "",
                               std::string(trial ? "Gen Num: " : "Sqr Diff: ") + candidate.Digits() + " , " +
                                   distance.Digits() + "  =  GCD: " + divisor.Digits()});
    // found and N must take the divisor before the erase below, which divides it down to 1.
    found.push_back(divisor);
    mpz_divexact(N.Get(), N.Get(), divisor.Get());
    // Removes one copy for each prime in the divisor: with primes 3, 3 and divisor 3, the first
    // goes and the second stays.
    std::erase_if(primes, [&](const GmpInteger& p) {
      if (!mpz_divisible_p(divisor.Get(), p.Get())) return false;
      mpz_divexact(divisor.Get(), divisor.Get(), p.Get());
      return true;
    });
    root = FloorRootOfDouble(N);
    mpz_add(position.Get(), position.Get(), quiet.Get());
    mpz_add_ui(position.Get(), position.Get(), 1);
  }
  // The loop ends on a prime N, the last factor. An earlier divisor can be a product of several
  // primes, which makes allPrime false.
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
  mpz_sub(span.Get(), high.Get(), low.Get());
  GmpInteger p;
  do {
    // The draw is low to high - 1, and mpz_nextprime goes strictly above it, so low itself never
    // comes back. Without a prime above low and up to high the loop would not end.
    mpz_urandomm(p.Get(), random, span.Get());
    mpz_add(p.Get(), p.Get(), low.Get());
    mpz_nextprime(p.Get(), p.Get());
  } while (mpz_cmp(p.Get(), high.Get()) > 0);
  return p;
}

GmpInteger PowerOfTen(unsigned long exponent) {
  GmpInteger power;
  mpz_ui_pow_ui(power.Get(), 10, exponent);
  return power;
}

void ExpectReportOf(const std::vector<GmpInteger>& primes, std::uint32_t seed) {
  GmpInteger N = Of(1);
  for (const GmpInteger& p : primes) N *= p;
  SCOPED_TRACE("N = " + N.Digits());
  // A failure here leaves only this helper; the caller's loop goes on with its next number.
  ASSERT_EQ(N.Digits().size(), 27U);
  const ModelReport model = ModelOf(primes);
  ChosenDraws draws({}, seed);
  RecordingHost window(draws);
  window.numberText = N.Digits();
  window.FactorCommand();
  EXPECT_EQ(window.report.lines, model.lines);
  EXPECT_EQ(window.report.factors, model.factors);
  EXPECT_EQ(window.report.ProgressToolTipText(), " " + model.candidates + " perfect square sums");
  EXPECT_TRUE(window.report.messages.empty());
  // This check does not rest on the model: the listed factors must multiply back to N.
  GmpInteger product = Of(1);
  for (const std::string& factor : SplitFactorLine(window.report.factors)) product *= GmpInteger(factor);
  EXPECT_EQ(product, N) << window.report.factors;
}

// GoogleTest builds a new fixture for each test, so each starts from the same seed and its numbers
// do not depend on the tests run before it.
class TwentySevenDigits : public ::testing::Test {
 protected:
  TwentySevenDigits() {
    gmp_randinit_default(random);
    gmp_randseed_ui(random, 27);
  }
  ~TwentySevenDigits() override { gmp_randclear(random); }
  GmpInteger Prime(unsigned long from, unsigned long below) {
    GmpInteger high = Of(below);
    mpz_sub_ui(high.Get(), high.Get(), 1);
    return PrimeBetween(random, Of(from), high);
  }
  // The primes, and a last one below `below` that gives their product 27 digits.
  std::vector<GmpInteger> WithLast(std::vector<GmpInteger> primes, const GmpInteger& below) {
    GmpInteger product = Of(1);
    for (const GmpInteger& p : primes) product *= p;
    GmpInteger low;
    // Rounding low up and high down keeps the full product from 10^26 to 10^27 - 1. For a product
    // of 2 * 10^13, low is 5 * 10^12 and high 49999999999999, before the cap at below - 1.
    mpz_cdiv_q(low.Get(), PowerOfTen(26).Get(), product.Get());
    GmpInteger high = PowerOfTen(27);
    mpz_sub_ui(high.Get(), high.Get(), 1);
    mpz_fdiv_q(high.Get(), high.Get(), product.Get());
    if (mpz_cmp(high.Get(), below.Get()) >= 0) {
      high = below;
      mpz_sub_ui(high.Get(), high.Get(), 1);
    }
    primes.push_back(PrimeBetween(random, low, high));
    return primes;
  }

  gmp_randstate_t random;
};

// Needs a 64-bit unsigned long, as does ten times this value passed to Of.
const unsigned long kTenToThe13 = 10'000'000'000'000UL;

TEST_F(TwentySevenDigits, BalancedSemiprimes) {
  // Both primes between 10^13 and 10^14.
  for (std::uint32_t k = 0; k < 40; ++k) {
    ExpectReportOf(WithLast({Prime(kTenToThe13, 10 * kTenToThe13)}, Of(10 * kTenToThe13)), k);
  }
}

TEST_F(TwentySevenDigits, ThreeNineDigitPrimes) {
  for (std::uint32_t k = 0; k < 40; ++k) {
    ExpectReportOf(WithLast({Prime(500'000'000, 1'000'000'000), Prime(500'000'000, 1'000'000'000)}, Of(1'000'000'000)),
                   k);
  }
}

TEST_F(TwentySevenDigits, SquareOfAPrimeTimesAPrime) {
  for (std::uint32_t k = 0; k < 40; ++k) {
    // The same prime twice exercises the duplicate divisors and the removal of single copies in
    // ModelOf.
    const GmpInteger p = Prime(500'000'000, 1'000'000'000);
    ExpectReportOf(WithLast({p, p}, Of(1'000'000'000)), k);
  }
}

TEST_F(TwentySevenDigits, AFactorAboveTwoToTheSixtyFour) {
  // 2^64 is about 1.8 * 10^19: a 7-digit prime below 5 * 10^6 times one above 2^64.
  GmpInteger twoTo64;
  mpz_ui_pow_ui(twoTo64.Get(), 2, 64);
  for (std::uint32_t k = 0; k < 40; ++k) {
    // 10^26 over at most 5 * 10^6 is at least 2 * 10^19, just above 2^64. A bound beyond about 5.4
    // * 10^6 could let the last prime fall below it.
    const std::vector<GmpInteger> primes = WithLast({Prime(1'000'000, 5'000'000)}, PowerOfTen(21));
    ASSERT_GT(mpz_cmp(primes.back().Get(), twoTo64.Get()), 0);
    ExpectReportOf(primes, k);
  }
}

}  // namespace
}  // namespace quorbel::testing
