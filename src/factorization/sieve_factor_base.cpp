#include "factorization/sieve_factor_base.h"

#include <bit>
#include <cmath>
#include <optional>
#include <utility>

#include "factorization/sieve_prime_modulus.h"
#include "modexp/mod_arith128.h"

namespace quorbel {

namespace {

// The odd primes below 2^15, enough for any factor base the sieve uses,
// each with its means of taking residues.
const std::vector<SievePrimeModulus>& OddPrimes() {
  static const std::vector<SievePrimeModulus> primes = [] {
    constexpr std::uint32_t kLimit = 1U << 15;
    std::vector<bool> composite(kLimit, false);
    std::vector<SievePrimeModulus> found;
    for (std::uint32_t p = 3; p < kLimit; p += 2) {
      if (composite[p]) continue;
      found.emplace_back(p);
      for (std::uint32_t m = p * p; m < kLimit; m += 2 * p) composite[m] = true;
    }
    return found;
  }();
  return primes;
}

// The Jacobi symbol (a / m) for odd m, by quadratic reciprocity.
int Jacobi(std::uint32_t a, std::uint32_t m) {
  int sign = 1;
  a %= m;
  while (a != 0) {
    for (; (a & 1) == 0; a >>= 1) {
      if (m % 8 == 3 || m % 8 == 5) sign = -sign;
    }
    std::swap(a, m);
    if (a % 4 == 3 && m % 4 == 3) sign = -sign;
    a %= m;
  }
  return m == 1 ? sign : 0;
}

// A square root of a mod an odd prime p, or nothing when a is not a square
// mod p: one power for p = 3 (mod 4) and, by Atkin's formula, for
// p = 5 (mod 8); Tonelli and Shanks's algorithm for the rest.
std::optional<std::uint32_t> SqrtModPrime(std::uint32_t a, const SievePrimeModulus& modulus) {
  const std::uint32_t p = modulus.Prime();
  if (a == 0) return 0;
  if (p % 4 == 3) {
    const std::uint32_t root = modulus.Power(a, (p + 1) / 4);
    if (modulus.Multiply(root, root) != a) return std::nullopt;
    return root;
  }
  if (p % 8 == 5) {
    const std::uint32_t twiceA = modulus.Reduce(2 * std::uint64_t{a});
    const std::uint32_t v = modulus.Power(twiceA, (p - 5) / 8);
    const std::uint32_t i = modulus.Multiply(twiceA, modulus.Multiply(v, v));
    const std::uint32_t root = modulus.Multiply(modulus.Multiply(a, v), i == 0 ? p - 1 : i - 1);
    if (modulus.Multiply(root, root) != a) return std::nullopt;
    return root;
  }
  if (Jacobi(a, p) != 1) return std::nullopt;
  std::uint32_t odd = p - 1;
  int twos = 0;
  for (; (odd & 1) == 0; odd >>= 1) ++twos;
  std::uint32_t nonResidue = 2;
  while (Jacobi(nonResidue, p) != -1) ++nonResidue;
  std::uint32_t c = modulus.Power(nonResidue, odd);
  // a^((odd - 1) / 2) gives both a^((odd + 1) / 2) and a^odd.
  const std::uint32_t half = modulus.Power(a, (odd - 1) / 2);
  std::uint32_t root = modulus.Multiply(a, half);
  std::uint32_t t = modulus.Multiply(root, half);
  for (int m = twos; t != 1;) {
    int i = 0;
    for (std::uint32_t s = t; s != 1; s = modulus.Multiply(s, s)) ++i;
    std::uint32_t b = c;
    for (int k = 0; k < m - i - 1; ++k) b = modulus.Multiply(b, b);
    root = modulus.Multiply(root, b);
    c = modulus.Multiply(b, b);
    t = modulus.Multiply(t, c);
    m = i;
  }
  return root;
}

constexpr std::uint32_t kMultipliers[] = {1, 3, 5, 7, 11, 13, 15, 17, 19, 21, 23, 29, 31, 33, 35, 37, 39, 41, 43};
constexpr int kScoredPrimes = 50;

// What Knuth and Schroeppel's measure of a multiplier k needs that does not
// depend on n, made once: the odd primes it scores, each prime's weight,
// and each (k / p).
struct MultiplierTable {
  std::uint32_t primes[kScoredPrimes];
  double weights[kScoredPrimes];          // 2 log(p) / (p - 1)
  double costs[std::size(kMultipliers)];  // log(k) / 2
  int symbols[std::size(kMultipliers)][kScoredPrimes];
  // log(p) / p where p divides k, else 0
  double divisorWeights[std::size(kMultipliers)][kScoredPrimes];
  // Bit r of a prime's words is set when r is a square mod p: the primes
  // scored are below 256.
  std::uint64_t squares[kScoredPrimes][4];
};

const MultiplierTable& Multipliers() {
  static const MultiplierTable table = [] {
    MultiplierTable made{};
    const std::vector<SievePrimeModulus>& odd = OddPrimes();
    for (int i = 0; i < kScoredPrimes; ++i) {
      const std::uint32_t p = odd[i].Prime();
      made.primes[i] = p;
      made.weights[i] = 2 * std::log(static_cast<double>(p)) / (p - 1);
      for (std::uint32_t x = 1; x < p; ++x) {
        const std::uint32_t square = x * x % p;
        made.squares[i][square / 64] |= std::uint64_t{1} << (square % 64);
      }
    }
    for (std::size_t m = 0; m < std::size(kMultipliers); ++m) {
      made.costs[m] = 0.5 * std::log(static_cast<double>(kMultipliers[m]));
      for (int i = 0; i < kScoredPrimes; ++i) {
        made.symbols[m][i] = Jacobi(kMultipliers[m], made.primes[i]);
        made.divisorWeights[m][i] =
            made.symbols[m][i] == 0 ? made.weights[i] * (made.primes[i] - 1) / (2.0 * made.primes[i]) : 0;
      }
    }
    return made;
  }();
  return table;
}

// The multiplier with the best measure of how much the small primes
// contribute to the sieve's values for kn, less the cost of the larger
// values: p dividing k adds log(p) / p, kn a square mod p adds
// 2 log(p) / (p - 1), and 2 adds by kn mod 8. nSymbols holds each (n / p).
std::uint32_t BestMultiplier(UInt128 n, const int* nSymbols) {
  const MultiplierTable& table = Multipliers();
  const double ln2 = std::log(2.0);
  double best = -1e9;
  std::uint32_t chosen = 1;
  for (std::size_t m = 0; m < std::size(kMultipliers); ++m) {
    const std::uint32_t k = kMultipliers[m];
    double score = -table.costs[m];
    switch (static_cast<int>(static_cast<std::uint32_t>(LowWord(n) * k) % 8)) {
      case 1: score += 2 * ln2; break;
      case 5: score += ln2; break;
      default: score += 0.5 * ln2; break;
    }
    // Without branches: which term adds is a coin toss for each prime.
    for (int i = 0; i < kScoredPrimes; ++i) {
      score += table.divisorWeights[m][i] + (table.symbols[m][i] * nSymbols[i] == 1 ? table.weights[i] : 0.0);
    }
    if (score > best) {
      best = score;
      chosen = k;
    }
  }
  return chosen;
}

// The entry for p, without a division: with h = (2^64 - 1) / p and
// r = 2^64 - 1 - h p, (2^128 - 1) / p = h 2^64 + h (r + 1) + r (r + 2) / p,
// (2^32 - 1) / p = h / 2^32, and one step of Newton's iteration takes the
// inverse mod 2^64 to 2^128.
FactorBasePrime MakePrime(const SievePrimeModulus& modulus, std::uint32_t root) {
  const std::uint32_t p = modulus.Prime();
  const std::uint64_t wordQuotient = modulus.WordQuotient();
  const auto rest = static_cast<std::uint32_t>(~std::uint64_t{0} - wordQuotient * p);
  const UInt128 largestQuotient =
      (UInt128{wordQuotient} << 64) + UInt128{wordQuotient} * (rest + 1) + modulus.Quotient(rest * (rest + 2));
  UInt128 inverse = NewtonInverse(std::uint64_t{p});
  inverse *= 2 - UInt128{p} * inverse;
  return {p, modulus, root,
          // log2(p) rounded is the floor of log2(p sqrt 2) = log2(2 p^2) / 2.
          static_cast<std::uint8_t>((std::bit_width(2 * std::uint64_t{p} * p) - 1) / 2),
          static_cast<std::uint32_t>(inverse), static_cast<std::uint32_t>(wordQuotient >> 32), inverse, largestQuotient,
          wordQuotient};
}

}  // namespace

FactorBase MakeFactorBase(UInt128 n, int size) {
  const std::vector<SievePrimeModulus>& odd = OddPrimes();
  FactorBase base;
  int nSymbols[kScoredPrimes];
  for (int i = 0; i < kScoredPrimes; ++i) {
    const std::uint32_t residue = odd[i].Remainder(n);
    if (residue == 0) {
      base.factorOfN = odd[i].Prime();
      return base;
    }
    const std::uint64_t* squares = Multipliers().squares[i];
    nSymbols[i] = ((squares[residue / 64] >> (residue % 64)) & 1) != 0 ? 1 : -1;
  }
  base.multiplier = BestMultiplier(n, nSymbols);
  base.kn = n * base.multiplier;
  base.primes.reserve(size);
  base.primes.push_back(MakePrime(SievePrimeModulus(1), 0));  // the sign
  base.primes.push_back(MakePrime(SievePrimeModulus(2), 1));
  for (std::size_t i = 0; i < odd.size() && static_cast<int>(base.primes.size()) < size; ++i) {
    const std::uint32_t p = odd[i].Prime();
    const std::uint32_t residue = odd[i].Remainder(base.kn);
    if (residue == 0) {
      if (base.multiplier % p != 0) {
        base.factorOfN = p;
        return base;
      }
      base.primes.push_back(MakePrime(odd[i], 0));
    } else if (const auto root = SqrtModPrime(residue, odd[i])) {
      base.primes.push_back(MakePrime(odd[i], *root));
    }
  }
  return base;
}

}  // namespace quorbel
