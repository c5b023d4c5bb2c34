#include "factorization/quadratic_sieve.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "factorization/flat_index.h"
#include "factorization/residue_arithmetic.h"
#include "factorization/sieve_factor_base.h"
#include "factorization/sieve_relations.h"
#include "factorization/sieve_roots_met.h"
#include "modexp/mod_arith128.h"

namespace quorbel {

namespace {

// The sieve's sizes by the bits of n: primes in the factor base, half the
// sieve interval, the large prime bound as a multiple of the largest prime
// of the base, and the sieved bits that a candidate may lack beyond its
// large prime (the primes below kFirstSievedPrime are not sieved, and
// logarithms are rounded). Each row has the fewest instructions per factor
// found on random semiprimes of its size among the sizes tried; above 80
// bits, where a candidate's trial division costs less than the
// polynomials that a stricter threshold needs, more candidates pay.
struct SieveSize {
  int bits;
  int primes;
  int halfInterval;
  int largePrimeMultiple;
  double slackBits;
};

constexpr SieveSize kSieveSizes[] = {
    {40, 30, 1024, 50, 5}, {50, 35, 1024, 50, 5},  {60, 45, 1024, 50, 5},   {70, 65, 2048, 50, 5},
    {80, 90, 2048, 50, 5}, {90, 130, 4096, 50, 8}, {100, 150, 4096, 50, 8},
};

constexpr std::uint32_t kFirstSievedPrime = 30;
// Relations beyond the factor base's size: each spare gives one more
// square congruence, and each of those splits n with odds of one half or
// better. Few are asked for, and as many again when none splits n, for at
// most kRounds rounds (a prime power other than a square never splits).
constexpr int kSpareRelations = 6;
constexpr int kRounds = 3;
constexpr int kMostFactors = 192;  // a value below 2^128 has fewer prime factors
constexpr int kMostAFactors = 16;  // A is below 2^64 and its primes above 30

const SieveSize& SizeFor(UInt128 n) {
  const int bits = BitLength(n);
  for (const SieveSize& size : kSieveSizes) {
    if (bits <= size.bits) return size;
  }
  return kSieveSizes[std::size(kSieveSizes) - 1];
}

UInt128 SquareRootFloor(UInt128 n) {
  auto root = static_cast<UInt128>(std::sqrt(static_cast<long double>(n)));
  while (root * root > n) --root;
  while ((root + 1) * (root + 1) <= n) ++root;
  return root;
}

// A small generator of reproducible choices.
class Choices {
 public:
  std::uint32_t Below(std::uint32_t bound) {
    state_ += 0x9E3779B97F4A7C15ULL;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return static_cast<std::uint32_t>((z ^ (z >> 31)) % bound);
  }

 private:
  std::uint64_t state_ = 0;
};

// The sieve over one factor base: polynomials g(x) = A x^2 + 2 B x + C with
// A g(x) = (A x + B)^2 - kn, A a product of factor base primes near
// sqrt(2 kn) / M, the 2^(s-1) values of B for each A taken in Gray code
// order, and x in [-M, M).
class Sieve {
 public:
  Sieve(const FactorBase& base, const SieveSize& size, UInt128 n)
      : base_(base),
        half_(size.halfInterval),
        relations_(n, static_cast<int>(base.primes.size())),
        roots_(4 * base.primes.size()),
        sieve_(2 * static_cast<std::size_t>(size.halfInterval)),
        first_(base.primes.size()),
        second_(base.primes.size()),
        inAFactors_(base.primes.size(), 0) {
    for (const FactorBasePrime& p : base.primes) {
      primeWords_.push_back(p.prime);
      logBits_.push_back(p.logBits);
      inverseWords_.push_back(p.inverse32);
      quotientWords_.push_back(p.largestQuotient32);
    }
    meets_.resize(base.primes.size() + sizeof(std::uint64_t));
    const double largestPrime = base.primes.back().prime;
    largePrimeBound_ =
        static_cast<std::uint64_t>(largestPrime * std::min<double>(size.largePrimeMultiple, largestPrime));
    const double kn = static_cast<double>(base.kn);
    aTarget_ = std::sqrt(2 * kn) / half_;
    const double valueBits = std::log2(half_ * std::sqrt(kn / 2));
    const double threshold = valueBits - std::log2(static_cast<double>(largePrimeBound_)) - size.slackBits;
    start_ = static_cast<std::uint8_t>(128 - std::max(1L, std::lround(threshold)));
    firstSieved_ = 2;
    while (firstSieved_ < base.primes.size() && base.primes[firstSieved_].prime < kFirstSievedPrime) ++firstSieved_;
  }

  UInt128 Run() {
    const long mostPolynomials = 200L * static_cast<long>(base_.primes.size());
    long polynomials = 0;
    int wanted = static_cast<int>(base_.primes.size());
    for (int round = 0; round < kRounds; ++round) {
      wanted += kSpareRelations;
      while (relations_.Count() < wanted) {
        if (nextB_ == bCount_) {
          if (polynomials > mostPolynomials || !ChooseA()) return 0;
          nextB_ = 0;
          bCount_ = 1 << (aFactors_.size() - 1);
        }
        if (nextB_ != 0) NextB(nextB_);
        SieveAndCollect();
        ++nextB_;
        ++polynomials;
      }
      if (const UInt128 divisor = relations_.Factor(base_); divisor != 0) return divisor;
    }
    return 0;
  }

 private:
  // Chooses A near its target from primes in the middle of the base, and the
  // first B with its roots. False when no new A can be found.
  bool ChooseA() {
    const auto& primes = base_.primes;
    const int last = static_cast<int>(primes.size()) - 1;
    const int lowest = static_cast<int>(firstSieved_);
    if (last - lowest < 4) return false;
    const int firstThird = lowest + (last - lowest) / 3;
    const double middle = primes[firstThird].prime;
    // Two primes at least, so that the random choice gives new A's.
    const int count =
        std::clamp(static_cast<int>(std::lround(std::log(aTarget_) / std::log(middle))), 2, kMostAFactors);
    const double ideal = std::pow(aTarget_, 1.0 / count);
    int centre = lowest;
    while (centre < last && primes[centre].prime < ideal) ++centre;
    for (int attempt = 0; attempt < 100; ++attempt) {
      // The window widens while its choices give A's already used.
      const int spread = std::max(4, (last - lowest) / 6) + attempt / 2;
      const int from = std::max(lowest, centre - spread);
      const int to = std::min(last, centre + spread);
      for (const int i : aFactors_) inAFactors_[i] = 0;
      aFactors_.clear();
      int eligible = 0;
      for (int i = from; i <= to; ++i) eligible += primes[i].root != 0 ? 1 : 0;
      if (eligible < count - 1) continue;  // too few to choose from: widen
      double product = 1;
      while (static_cast<int>(aFactors_.size()) < count - 1) {
        const int i = from + static_cast<int>(choices_.Below(static_cast<std::uint32_t>(to - from + 1)));
        if (inAFactors_[i] != 0 || primes[i].root == 0) continue;
        inAFactors_[i] = 1;
        aFactors_.push_back(i);
        product *= primes[i].prime;
      }
      const double wantedLast = aTarget_ / product;
      int best = -1;
      double bestRatio = 0;
      for (int i = lowest; i <= last; ++i) {
        if (inAFactors_[i] != 0 || primes[i].root == 0) continue;
        const double ratio = std::max(primes[i].prime / wantedLast, wantedLast / primes[i].prime);
        if (best < 0 || ratio < bestRatio) {
          best = i;
          bestRatio = ratio;
        }
      }
      if (best < 0) return false;
      inAFactors_[best] = 1;
      aFactors_.push_back(best);
      a_ = 1;
      for (const int i : aFactors_) a_ *= primes[i].prime;
      bool used = false;
      for (const UInt128 earlier : usedA_) used = used || earlier == a_;
      if (!used) {
        usedA_.push_back(a_);
        StartA();
        return true;
      }
    }
    return false;
  }

  void StartA() {
    const auto& primes = base_.primes;
    const int s = static_cast<int>(aFactors_.size());
    bParts_.assign(s, 0);
    bSigns_.assign(s, 1);
    b_ = 0;
    for (int j = 0; j < s; ++j) {
      const FactorBasePrime& q = primes[aFactors_[j]];
      const UInt128 rest = a_ / q.prime;
      std::uint64_t gamma = q.modulus.Multiply(q.root, q.modulus.Inverse(q.modulus.Remainder(rest)));
      if (gamma > q.prime / 2) gamma = q.prime - gamma;
      bParts_[j] = rest * gamma;
      b_ += static_cast<Int128>(bParts_[j]);
    }
    // A, B and its parts are below 2^64 (A is near sqrt(2 kn) / M, and B
    // below s A), so one-word remainders serve.
    const std::uint64_t a = LowWord(a_);
    const std::uint64_t b = LowWord(static_cast<UInt128>(b_));
    std::uint64_t parts[kMostAFactors];
    for (int j = 0; j < s; ++j) parts[j] = LowWord(bParts_[j]);
    steps_.assign(static_cast<std::size_t>(s) * primes.size(), 0);
    for (std::size_t i = firstSieved_; i < primes.size(); ++i) {
      if (inAFactors_[i] != 0) continue;
      const SievePrimeModulus& modulus = primes[i].modulus;
      const std::uint32_t p = primes[i].prime;
      const std::uint64_t aInverse = modulus.Inverse(modulus.Remainder(a));
      const std::uint64_t bModP = modulus.Remainder(b);
      const std::uint64_t half = modulus.Reduce(static_cast<std::uint64_t>(half_));
      first_[i] = modulus.Reduce(aInverse * (primes[i].root + p - bModP) + half);
      second_[i] = modulus.Reduce(aInverse * (2 * p - primes[i].root - bModP) + half);
      for (int j = 0; j < s; ++j) {
        steps_[j * primes.size() + i] =
            modulus.Multiply(2 * modulus.Remainder(parts[j]), static_cast<std::uint32_t>(aInverse));
      }
    }
    SetC();
  }

  // The g-th B of the Gray code: one part's sign changes, and every root
  // moves by that part's step.
  void NextB(int g) {
    const int j = __builtin_ctz(static_cast<unsigned>(g));
    const auto& primes = base_.primes;
    const bool up = bSigns_[j] > 0;
    b_ -= static_cast<Int128>(bSigns_[j]) * 2 * static_cast<Int128>(bParts_[j]);
    bSigns_[j] = -bSigns_[j];
    const std::uint32_t* steps = &steps_[j * primes.size()];
    const std::uint32_t* prime = primeWords_.data();
    std::uint32_t* first = first_.data();
    std::uint32_t* second = second_.data();
    // Plain arrays and no branches, for vector code: a root plus its step
    // is below 2 p, and less p it wraps around to above itself when it was
    // below p, so the smaller of the two is the sum mod p.
    for (std::size_t i = firstSieved_; i < primes.size(); ++i) {
      const std::uint32_t step = up ? steps[i] : prime[i] - steps[i];
      const std::uint32_t low = first[i] + step;
      const std::uint32_t high = second[i] + step;
      first[i] = std::min(low, low - prime[i]);
      second[i] = std::min(high, high - prime[i]);
    }
    SetC();
  }

  void SetC() { c_ = (b_ * b_ - static_cast<Int128>(base_.kn)) / static_cast<Int128>(a_); }

  void SieveAndCollect() {
    const auto& primes = base_.primes;
    std::uint8_t* sieve = sieve_.data();
    const std::uint32_t length = static_cast<std::uint32_t>(sieve_.size());
    std::memset(sieve, start_, length);
    // The byte stores below may alias anything: the bound is read once.
    const std::size_t primeCount = primes.size();
    for (std::size_t i = firstSieved_; i < primeCount; ++i) {
      if (inAFactors_[i] != 0) continue;
      const std::uint32_t p = primeWords_[i];
      const std::uint8_t bits = logBits_[i];
      std::uint32_t low = std::min(first_[i], second_[i]);
      std::uint32_t high = std::max(first_[i], second_[i]);
      if (low == high) {
        for (; low < length; low += p) sieve[low] += bits;
        continue;
      }
      // Both roots in one pass: low < high < low + p, the higher one a
      // fixed gap above the lower, so that one index serves both.
      if (high < length) {
        const std::uint32_t lowEnd = length - (high - low);
        std::uint8_t* const upper = sieve + (high - low);
        for (; low < lowEnd; low += p) {
          sieve[low] += bits;
          upper[low] += bits;
        }
      }
      if (low < length) sieve[low] += bits;
    }
    // Candidates have the top bit of their byte set; 64 bytes are tested at
    // once (the length is a multiple of 1024), and most hold none.
    constexpr std::uint64_t kTopBits = 0x8080808080808080ULL;
    auto word = [sieve](std::uint32_t at) {
      std::uint64_t bytes = 0;
      std::memcpy(&bytes, sieve + at, sizeof bytes);
      return bytes;
    };
    for (std::uint32_t k = 0; k < length; k += 64) {
      std::uint64_t any = 0;
      for (std::uint32_t w = 0; w < 64; w += 8) any |= word(k + w);
      if ((any & kTopBits) == 0) continue;
      // Collect writes nothing to the sieve: each word is read again.
      for (std::uint32_t w = 0; w < 64; w += 8) {
        for (std::uint64_t tops = word(k + w) & kTopBits; tops != 0; tops &= tops - 1) {
          Collect(k + w + static_cast<std::uint32_t>(__builtin_ctzll(tops)) / 8);
        }
      }
    }
  }

  // Trial divides the value at sieve position k by the primes whose roots
  // it meets, and keeps the relation if what is left is 1 or a large prime.
  void Collect(std::uint32_t k) {
    const auto& primes = base_.primes;
    const Int128 x = static_cast<Int128>(k) - half_;
    const Int128 value = (static_cast<Int128>(a_) * x + 2 * b_) * x + c_;
    std::uint16_t factors[kMostFactors];
    int count = 0;
    if (value < 0) factors[count++] = 0;
    UInt128 rest = static_cast<UInt128>(value < 0 ? -value : value);
    if (rest == 0) return;
    for (int twos = TrailingZeros(rest); twos > 0; --twos) factors[count++] = 1;
    rest >>= TrailingZeros(rest);
    for (const int i : aFactors_) factors[count++] = static_cast<std::uint16_t>(i);
    auto divideOut = [&](std::size_t i) {
      const FactorBasePrime& p = primes[i];
      while (HighWord(rest) != 0 && DividesExactly(p, rest) && count < kMostFactors) {
        rest *= p.inverse;
        factors[count++] = static_cast<std::uint16_t>(i);
      }
      // Most values are below 2^64, or soon are: one-word products serve.
      if (HighWord(rest) != 0) return;
      std::uint64_t low = LowWord(rest);
      while (DividesExactly(p, low) && count < kMostFactors) {
        low *= LowWord(p.inverse);
        factors[count++] = static_cast<std::uint16_t>(i);
      }
      rest = low;
    };
    for (std::size_t i = 2; i < firstSieved_; ++i) divideOut(i);
    for (const int i : aFactors_) divideOut(static_cast<std::size_t>(i));
    // The value is divisible by a sieved prime p when k meets one of its
    // roots mod p, that is when p divides k + p - root. The stale roots of
    // A's primes may meet too, and then divide nothing more.
    const std::size_t primeCount = primes.size();
    MarkMeetings(k, primeCount);
    // The marks are read eight at a time: most words hold none.
    for (std::size_t i = firstSieved_ & ~std::size_t{7}; i < primeCount; i += 8) {
      std::uint64_t word = 0;
      std::memcpy(&word, &meets_[i], sizeof word);
      for (; word != 0; word &= word - 1) {
        const std::size_t hit = i + static_cast<std::size_t>(__builtin_ctzll(word)) / 8;
        if (hit >= firstSieved_) divideOut(hit);
      }
    }
    const Int128 root = static_cast<Int128>(a_) * x + b_;
    const UInt128 rootMagnitude = static_cast<UInt128>(root < 0 ? -root : root);
    // Different polynomials can meet the same root, and a relation found
    // twice would make a square of itself.
    if (rest >= largePrimeBound_ || !roots_.Insert(static_cast<std::uint64_t>(rootMagnitude), 0).second) return;
    if (rest == 1) {
      relations_.AddFull(rootMagnitude, factors, count);
    } else {
      relations_.AddPartial(rootMagnitude, factors, count, static_cast<std::uint32_t>(rest));
    }
  }

  void MarkMeetings(std::uint32_t k, std::size_t count) {
    markRootsMet_(k, count, {primeWords_.data(), inverseWords_.data(), quotientWords_.data()}, first_.data(),
                  second_.data(), meets_.data());
  }

  const FactorBase& base_;
  const int half_;
  // Each prime's p, 1 / p mod 2^32 and (2^32 - 1) / p, apart, for MarkMeetings
  // and the sieve, and its rounded logarithm.
  std::vector<std::uint32_t> primeWords_;
  std::vector<std::uint32_t> inverseWords_;
  std::vector<std::uint32_t> quotientWords_;
  std::vector<std::uint8_t> logBits_;
  std::vector<std::uint8_t> meets_;  // with a word's room after the last
  const RootsMetCheck markRootsMet_ = FastestRootsMetCheck();
  SieveRelations relations_;
  FlatIndex roots_;  // each root kept once; below sqrt(2 kn) + A M, so below 2^53 and above 0
  std::vector<std::uint8_t> sieve_;
  std::vector<std::uint32_t> first_;  // each prime's two sieve positions of roots
  std::vector<std::uint32_t> second_;
  std::vector<std::uint8_t> inAFactors_;  // 1 for A's primes: bytes, read for every prime of every polynomial
  std::vector<int> aFactors_;
  std::vector<UInt128> usedA_;
  std::vector<UInt128> bParts_;
  std::vector<int> bSigns_;
  std::vector<std::uint32_t> steps_;  // 2 B_j / A mod p, for each part j and prime
  int nextB_ = 0;                     // the Gray code's index of the next B for this A, of bCount_
  int bCount_ = 0;
  UInt128 a_ = 0;
  Int128 b_ = 0;
  Int128 c_ = 0;
  double aTarget_;
  std::uint64_t largePrimeBound_;
  std::uint8_t start_;
  std::size_t firstSieved_;
  Choices choices_;
};

}  // namespace

UInt128 QuadraticSieveFactor(UInt128 n) {
  if (n % 2 == 0) return 2;
  const UInt128 root = SquareRootFloor(n);
  if (root * root == n) return root;
  const SieveSize& size = SizeFor(n);
  const FactorBase base = MakeFactorBase(n, size.primes);
  if (base.factorOfN != 0) return base.factorOfN;
  return Sieve(base, size, n).Run();
}

}  // namespace quorbel
