#include "factorization/cheap_split.h"

#include <array>

#include "factorization/curve_lanes.h"
#include "factorization/elliptic_curve_factor.h"
#include "factorization/pollard_rho.h"
#include "factorization/quadratic_sieve.h"
#include "factorization/residue_arithmetic.h"
#include "factorization/rho_lanes.h"
#include "modexp/mod_arith128.h"
#include "modexp/mod_arith64.h"

namespace quorbel {

namespace {

constexpr int kTrialLimit = 1000;

// Two-word composites below 2^80 go from rho straight to the sieve when it
// runs: it splits them in the time of three to six curves on two words,
// more than a curve's odds of finding a factor save. The curves stay for
// one-word composites, where their products are cheap, and for larger
// ones, where the sieve costs the most (bench/factorization_method_bench).
constexpr UInt128 kSieveFirstBelow = UInt128{1} << 80;

struct TrialPrime {
  std::uint32_t prime;
  UInt128 inverse;          // 1/p mod 2^128
  UInt128 largestQuotient;  // (2^128 - 1) / p
};

constexpr auto kTrialPrimes = [] {
  std::array<TrialPrime, 167> primes{};  // the odd primes below 1000
  int count = 0;
  for (std::uint32_t p = 3; p < kTrialLimit; p += 2) {
    bool prime = true;
    for (std::uint32_t d = 3; d * d <= p; d += 2) prime = prime && p % d != 0;
    if (prime) primes[count++] = {p, InverseModPow2(p), ~UInt128{0} / p};
  }
  return primes;
}();

// p divides n exactly when n / p, which is n times the inverse of p
// modulo 2^128, is a whole number no larger than (2^128 - 1) / p.
// The same product is the quotient when p divides n.
bool Divides(const TrialPrime& p, UInt128 n) { return n * p.inverse <= p.largestQuotient; }

// The share of the budget each of the eight sequences in lanes takes:
// eight of k steps meet a prime as often as one of k times the square root
// of eight, and cost about what one of k steps costs.
constexpr long kRhoLaneShareEighths = 3;

// Rho on a two-word n: eight sequences at once where the lanes take n
// (the first divisor of the lanes in their order), else one after another.
UInt128 RhoOnTwoWords(const Montgomery128& ring, long budget) {
#if defined(__x86_64__)
  const UInt128 n = ring.Modulus();
  if (budget > 0 && CurvesRunInLanes(n)) {
    for (const UInt128 divisor : TryRhoLanes(n, budget * kRhoLaneShareEighths / 8)) {
      if (divisor != 1 && divisor != n) return divisor;
    }
    return 0;
  }
#endif
  return BrentRho(ring, budget);
}

// The curves for n: where they run in lanes, every curve of the batches
// that the given number needs, since a batch costs what one curve costs.
int CurvesToRun(UInt128 n, int curves) {
  return CurvesRunInLanes(n) ? (curves + kCurveLanes - 1) / kCurveLanes * kCurveLanes : curves;
}

// The strong probable prime test to the base: every odd prime passes;
// below 2^64 a composite fails for one of the first twelve primes.
template <class Ring>
bool StrongProbablePrime(const Ring& ring, std::uint32_t base) {
  using Word = decltype(ring.One());
  const Word n = ring.Modulus();
  const Word minusOne = n - ring.One();
  const int twos = TrailingZeros(n - 1);
  Word power = ring.One();
  for (Word b = ring.ToForm(base), e = (n - 1) >> twos; e != 0; e >>= 1, b = ring.Square(b)) {
    if ((e & 1) != 0) power = ring.Multiply(power, b);
  }
  if (power == ring.One() || power == minusOne) return true;
  for (int i = 1; i < twos; ++i) {
    power = ring.Square(power);
    if (power == minusOne) return true;
  }
  return false;
}

constexpr std::uint32_t kThirteenBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41};

// The strong probable prime test to each of the first thirteen primes, for
// a modulus above them.
bool PassesThirteenBases(const Montgomery128& ring) {
  for (const std::uint32_t base : kThirteenBases) {
    if (!StrongProbablePrime(ring, base)) return false;
  }
  return true;
}

void SplitOdd(UInt128 n, const CheapEffort& effort, CheapSplit& split) {
  if (n < UInt128{kTrialLimit} * kTrialLimit) {
    split.primes.push_back(n);  // no prime below 1000 divides it
    return;
  }
  UInt128 divisor = 0;
  if (HighWord(n) == 0) {
    if (IsPrimeBelow64Bits(LowWord(n))) {
      split.primes.push_back(n);
      return;
    }
    divisor = BrentRho(Montgomery64(LowWord(n)), effort.rhoSteps);
  } else {
    const Montgomery128 ring(n);
    if (n < kThirteenBasesBound) {
      if (PassesThirteenBases(ring)) {
        split.primes.push_back(n);
        return;
      }
    } else if (StrongProbablePrime(ring, 2)) {
      // Nearly always a prime: rho, the curves and the sieve would fail on it.
      split.rest.push_back(n);
      return;
    }
    divisor = RhoOnTwoWords(ring, effort.rhoSteps);
  }
  const bool sieveFirst = effort.sieve && HighWord(n) != 0 && n < kSieveFirstBelow;
  if (divisor == 0 && !sieveFirst) divisor = EllipticCurveFactor(n, CheapCurvePlan(), CurvesToRun(n, effort.curves));
  if (divisor == 0 && effort.sieve && n < kCoefficientLimit) divisor = QuadraticSieveFactor(n);
  if (divisor == 0) {
    split.rest.push_back(n);
    return;
  }
  SplitOdd(divisor, effort, split);
  SplitOdd(n / divisor, effort, split);
}

}  // namespace

bool IsPrimeBelow64Bits(std::uint64_t n) {
  constexpr std::uint32_t kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};
  if (n < 2) return false;
  for (const std::uint32_t base : kBases) {
    if (n % base == 0) return n == base;
  }
  const Montgomery64 ring(n);
  for (const std::uint32_t base : kBases) {
    if (!StrongProbablePrime(ring, base)) return false;
  }
  return true;
}

// Declared in tests/support/thirteen_bases.h: the split makes the same test
// on a ring it keeps, and only the tests ask for it alone.
bool IsPrimeBelowThirteenBasesBound(UInt128 n) {
  if (HighWord(n) == 0) return IsPrimeBelow64Bits(LowWord(n));
  if (n % 2 == 0) return false;
  return PassesThirteenBases(Montgomery128(n));
}

CheapSplit SplitCheaply(UInt128 n, const CheapEffort& effort) {
  CheapSplit split;
  for (; n % 2 == 0; n /= 2) split.primes.push_back(2);
  for (const TrialPrime& p : kTrialPrimes) {
    for (; Divides(p, n); n *= p.inverse) split.primes.push_back(p.prime);
  }
  if (n > 1) SplitOdd(n, effort, split);
  return split;
}

}  // namespace quorbel
