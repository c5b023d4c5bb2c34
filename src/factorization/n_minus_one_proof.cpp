#include "factorization/n_minus_one_proof.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "factorization/cheap_split.h"
#include "factorization/residue_arithmetic.h"
#include "modexp/mod_arith128.h"

namespace quorbel {
namespace {

// Bases tried for each prime of F: a prime n fails a base for q with
// chance 1/q, so that twenty fail together for q = 2 once in a million.
constexpr std::uint32_t kBases[] = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37, 41, 43, 47, 53, 59, 61, 67, 71};

// Rho and the curves, without the sieve: the sieve runs only when what they
// found is not enough.
constexpr CheapEffort kWithoutSieve{.sieve = false};
constexpr CheapEffort kSieveOnly{.rhoSteps = 0, .curves = 0, .sieve = true};

UInt128 PowerForm(const Montgomery128& ring, UInt128 base, UInt128 exponent) {
  UInt128 power = ring.One();
  for (int bit = BitLength(exponent) - 1; bit >= 0; --bit) {
    power = ring.Square(power);
    if (((exponent >> bit) & 1) != 0) power = ring.Multiply(power, base);
  }
  return power;
}

bool IsSquare(UInt128 x) {
  auto root = static_cast<UInt128>(std::sqrt(static_cast<long double>(x)));
  while (root * root > x) --root;
  while ((root + 1) * (root + 1) <= x) ++root;
  return root * root == x;
}

// Whether some base shows that q^v, the power of q in n - 1, divides p - 1
// for every prime p of n.
ProofOutcome WitnessFor(const Montgomery128& ring, UInt128 q) {
  const UInt128 n = ring.Modulus();
  for (const std::uint32_t base : kBases) {
    const UInt128 partial = PowerForm(ring, ring.ToForm(base), (n - 1) / q);
    if (PowerForm(ring, partial, q) != ring.One()) return ProofOutcome::kComposite;
    if (partial == ring.One()) continue;
    const UInt128 residue = ring.FromForm(partial);
    if (residue == 0 || Gcd(residue - 1, n) != 1) return ProofOutcome::kComposite;
    return ProofOutcome::kPrime;
  }
  return ProofOutcome::kUndecided;
}

// The primes of a split that are proven: those it proved and those of its
// rest that this proof proves; composites of the rest go to unsplit.
void CollectPrimes(const CheapSplit& split, std::vector<UInt128>& primes, std::vector<UInt128>& unsplit) {
  primes.insert(primes.end(), split.primes.begin(), split.primes.end());
  for (const UInt128 part : split.rest) {
    if ((part & 1) != 0 && ProveByNMinusOne(part) == ProofOutcome::kPrime) {
      primes.push_back(part);
    } else {
      unsplit.push_back(part);
    }
  }
}

// The product of the full powers in m of the distinct primes.
UInt128 FactoredPart(UInt128 m, std::vector<UInt128>& primes) {
  std::sort(primes.begin(), primes.end());
  primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
  UInt128 part = 1;
  for (const UInt128 q : primes) {
    for (; m % q == 0; m /= q) part *= q;
  }
  return part;
}

// F^3 >= n, for F dividing n - 1, without overflow.
bool CubeReaches(UInt128 f, UInt128 n) { return f >> 32 != 0 || f * f * f >= n; }

}  // namespace

ProofOutcome ProveByNMinusOne(UInt128 n) {
  if (n < 3 || (n & 1) == 0) return n == 2 ? ProofOutcome::kPrime : ProofOutcome::kComposite;
  const Montgomery128 ring(n);
  if (PowerForm(ring, ring.ToForm(2), n - 1) != ring.One()) return ProofOutcome::kComposite;
  std::vector<UInt128> primes;
  std::vector<UInt128> unsplit;
  CollectPrimes(SplitCheaply(n - 1, kWithoutSieve), primes, unsplit);
  UInt128 f = FactoredPart(n - 1, primes);
  if (!CubeReaches(f, n)) {
    const std::vector<UInt128> composites = std::move(unsplit);
    unsplit.clear();
    for (const UInt128 part : composites) CollectPrimes(SplitCheaply(part, kSieveOnly), primes, unsplit);
    f = FactoredPart(n - 1, primes);
    if (!CubeReaches(f, n)) return ProofOutcome::kUndecided;
  }
  for (const UInt128 q : primes) {
    const ProofOutcome witnessed = WitnessFor(ring, q);
    if (witnessed != ProofOutcome::kPrime) return witnessed;
  }
  // Every prime of n is at least F + 1.
  if (f >> 48 != 0 || f * f >= n) return ProofOutcome::kPrime;
  // n composite would be (aF + 1)(bF + 1) with 1 <= a, b and ab < F, so that
  // (n - 1)/F = ab F + (a + b) with a + b < F: its digits c2 = ab and c1 = a + b
  // would make c1^2 - 4 c2 = (a - b)^2.
  const UInt128 r = (n - 1) / f;
  const UInt128 c1 = r % f;
  const UInt128 c2 = r / f;
  if (c1 * c1 < 4 * c2 || !IsSquare(c1 * c1 - 4 * c2)) return ProofOutcome::kPrime;
  return ProofOutcome::kUndecided;
}

}  // namespace quorbel
