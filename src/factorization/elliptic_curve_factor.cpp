#include "factorization/elliptic_curve_factor.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "factorization/residue_arithmetic.h"
#include "modexp/mod_arith128.h"
#include "modexp/mod_arith64.h"

namespace quorbel {

// The first giant step m; pairs[i] tells which baby steps pair with the
// giant step firstGiant + i, bit b for kBabyStepValues[b].
struct CurvePlan::Steps {
  std::vector<std::uint64_t> multiplier;  // as 64-bit words, the lowest first
  int firstGiant = 0;
  std::vector<std::uint32_t> pairs;
};

namespace {

constexpr int kBabySteps = 24;  // the j below 105 prime to 210
constexpr int kBabyStepValues[kBabySteps] = {1,  11, 13, 17, 19, 23, 29, 31, 37, 41, 43,  47,
                                             53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103};

std::vector<bool> PrimesUpTo(int limit) {
  std::vector<bool> prime(static_cast<std::size_t>(limit) + 1, true);
  prime[0] = false;
  if (limit >= 1) prime[1] = false;
  for (int p = 2; p * p <= limit; ++p) {
    if (!prime[p]) continue;
    for (int multiple = p * p; multiple <= limit; multiple += p) prime[multiple] = false;
  }
  return prime;
}

void MultiplyWords(std::vector<std::uint64_t>& words, std::uint64_t factor) {
  UInt128 carry = 0;
  for (std::uint64_t& word : words) {
    carry += static_cast<UInt128>(word) * factor;
    word = LowWord(carry);
    carry = HighWord(carry);
  }
  if (carry != 0) words.push_back(LowWord(carry));
}

// A point of the curve B y^2 = x^3 + A x^2 + x by its projective X and Z,
// in the ring's forms; a point and its negative share them.
template <class Word>
struct CurvePoint {
  Word x;
  Word z;
};

// Montgomery's x-only arithmetic on one curve, given by (A + 2) / 4.
template <class Ring>
class Curve {
 public:
  using Word = decltype(std::declval<Ring>().One());
  using Point = CurvePoint<Word>;

  Curve(const Ring& ring, Word quarterAPlus2) : ring_(ring), a24_(quarterAPlus2) {}

  Point Double(Point p) const {
    const Word sum = ring_.Square(ring_.Add(p.x, p.z));
    const Word difference = ring_.Square(ring_.Subtract(p.x, p.z));
    const Word fourXZ = ring_.Subtract(sum, difference);
    return {ring_.Multiply(sum, difference),
            ring_.Multiply(fourXZ, ring_.Add(difference, ring_.Multiply(a24_, fourXZ)))};
  }

  // p + q from p, q and p - q; kUnitZ when p - q has Z = 1, which saves a product.
  template <bool kUnitZ = false>
  Point Add(Point p, Point q, Point difference) const {
    const Word u = ring_.Multiply(ring_.Subtract(p.x, p.z), ring_.Add(q.x, q.z));
    const Word v = ring_.Multiply(ring_.Add(p.x, p.z), ring_.Subtract(q.x, q.z));
    const Word x = ring_.Square(ring_.Add(u, v));
    const Word z = ring_.Multiply(difference.x, ring_.Square(ring_.Subtract(u, v)));
    return {kUnitZ ? x : ring_.Multiply(difference.z, x), z};
  }

  // k p and (k + 1) p by Montgomery's ladder over k's bits, the highest first.
  template <bool kUnitZ = false, class Bits>
  std::pair<Point, Point> Ladder(Point p, int bits, Bits bit) const {
    Point low = p, high = Double(p);
    for (int i = bits - 2; i >= 0; --i) {
      if (bit(i)) {
        low = Add<kUnitZ>(high, low, p);
        high = Double(high);
      } else {
        high = Add<kUnitZ>(high, low, p);
        low = Double(low);
      }
    }
    return {low, high};
  }

 private:
  const Ring& ring_;
  Word a24_;
};

int BitCount(const std::vector<std::uint64_t>& words) {
  return 64 * static_cast<int>(words.size() - 1) + BitLength(words.back());
}

// The form of 1 / w from w's form, for w prime to n: invert its residue and
// make that a form.
template <class Ring, class Word>
Word InverseForm(const Ring& ring, Word form) {
  return ring.ToForm(InverseMod(ring.FromForm(form), ring.Modulus()));
}

// Replaces every point's X by its affine x = X / Z, over one inverse
// (Montgomery's trick); Z is left as it was. Gives 1, or gcd(Z, n) for the
// product Z of all the Zs when that is not 1.
template <class Ring, class Word>
UInt128 MakeAffine(const Ring& ring, std::vector<CurvePoint<Word>>& points, std::vector<Word>& prefix) {
  Word product = ring.One();
  for (std::size_t i = 0; i < points.size(); ++i) {
    prefix[i] = product;
    product = ring.Multiply(product, points[i].z);
  }
  const UInt128 common = Gcd(product, ring.Modulus());
  if (common != 1) return common;
  Word inverse = InverseForm(ring, product);  // 1 / (z_0 ... z_i), i from the last down
  for (std::size_t i = points.size(); i-- > 0;) {
    points[i].x = ring.Multiply(points[i].x, ring.Multiply(inverse, prefix[i]));
    inverse = ring.Multiply(inverse, points[i].z);
  }
  return 1;
}

// The divisors of n that the elliptic curve method finds, curve by curve,
// with room for the second stage's points made once.
template <class Ring>
class CurveSearch {
 public:
  using Word = decltype(std::declval<Ring>().One());
  using Point = CurvePoint<Word>;

  CurveSearch(const Ring& ring, const CurvePlan& plan)
      : ring_(ring),
        plan_(plan),
        n_(ring.Modulus()),
        points_(kBabySteps + plan.Work().pairs.size()),
        prefix_(points_.size()) {}

  // Suyama's curve for sigma: 1 < d < n, or 1 when it finds nothing, or n
  // when it finds every prime of n at once.
  UInt128 Try(std::uint64_t sigma) {
    Word x = 0, a24 = 0;
    const UInt128 common = SuyamaCurve(sigma, x, a24);
    if (common != 1) return common;
    const Curve<Ring> curve(ring_, a24);
    const std::vector<std::uint64_t>& k = plan_.Work().multiplier;
    auto bit = [&](int i) { return ((k[i / 64] >> (i % 64)) & 1) != 0; };
    const Point q = curve.template Ladder<true>(Point{x, ring_.One()}, BitCount(k), bit).first;
    const UInt128 found = Gcd(q.z, n_);
    return found != 1 ? found : SecondStage(curve, q);
  }

 private:
  // u = sigma^2 - 5, v = 4 sigma, x = u^3 / v^3 and
  // (A + 2) / 4 = (v - u)^3 (3u + v) / (16 u^3 v), both over one inverse.
  UInt128 SuyamaCurve(std::uint64_t sigma, Word& x, Word& a24) const {
    auto times = [&](Word a, Word b) { return ring_.Multiply(a, b); };
    const Word s = ring_.ToForm(static_cast<Word>(sigma));
    const Word u = ring_.Subtract(times(s, s), ring_.ToForm(5));
    const Word v = ring_.ToForm(static_cast<Word>(sigma) * 4);
    const Word u3 = times(times(u, u), u);
    const Word v3 = times(times(v, v), v);
    const Word sixteenU3V = times(ring_.ToForm(16), times(u3, v));
    const Word denominator = times(sixteenU3V, v3);
    const UInt128 common = Gcd(denominator, n_);
    if (common != 1) return common;
    const Word inverse = InverseForm(ring_, denominator);
    const Word vMinusU = ring_.Subtract(v, u);
    const Word threeUPlusV = ring_.Add(ring_.Add(ring_.Add(u, u), u), v);
    a24 = times(times(times(times(vMinusU, vMinusU), vMinusU), threeUPlusV), times(v3, inverse));
    x = times(times(u3, sixteenU3V), inverse);
    return 1;
  }

  // j q for the baby steps and m D q for the giant steps, all made affine.
  // Where q has the prime order l = m D +- j modulo a prime p of n, x_m = x_j
  // modulo p, so p divides the product of the differences x_m - x_j of all
  // the pairs.
  UInt128 SecondStage(const Curve<Ring>& curve, Point q) {
    const Point twice = curve.Double(q);
    points_[0] = q;
    Point previous = q, odd = curve.Add(twice, q, q);  // (j - 2) q and j q, j = 3
    for (int j = 3, next = 1; j < CurvePlan::kGiantStep / 2; j += 2) {
      if (next < kBabySteps && j == kBabyStepValues[next]) points_[next++] = odd;
      const Point following = curve.Add(odd, twice, previous);
      previous = odd;
      odd = following;
    }
    const Point giantStep = curve.Double(odd);  // odd = 105 q
    const int first = plan_.Work().firstGiant;
    auto [giant, nextGiant] =
        curve.Ladder(giantStep, BitLength(static_cast<unsigned>(first)), [&](int i) { return (first >> i) & 1; });
    for (std::size_t g = kBabySteps; g < points_.size(); ++g) {
      points_[g] = giant;
      const Point following = curve.Add(nextGiant, giantStep, giant);
      giant = nextGiant;
      nextGiant = following;
    }
    const UInt128 common = MakeAffine(ring_, points_, prefix_);
    if (common != 1) return common;

    Word accumulated = ring_.One();
    const std::vector<std::uint32_t>& pairs = plan_.Work().pairs;
    for (std::size_t g = 0; g < pairs.size(); ++g) {
      const Word giantX = points_[kBabySteps + g].x;
      for (std::uint32_t left = pairs[g]; left != 0; left &= left - 1) {
        accumulated = ring_.Multiply(accumulated, ring_.Subtract(giantX, points_[std::countr_zero(left)].x));
      }
    }
    return Gcd(accumulated, n_);
  }

  const Ring& ring_;
  const CurvePlan& plan_;
  Word n_;
  std::vector<Point> points_;  // the baby steps, then the giant steps
  std::vector<Word> prefix_;
};

template <class Ring>
UInt128 FactorWithCurves(const Ring& ring, const CurvePlan& plan, int curves) {
  CurveSearch<Ring> search(ring, plan);
  for (int c = 0; c < curves; ++c) {
    const UInt128 divisor = search.Try(6 + static_cast<std::uint64_t>(c));
    if (divisor != 1 && divisor != ring.Modulus()) return divisor;
  }
  return 0;
}

}  // namespace

CurvePlan::CurvePlan(int firstBound, int secondBound) {
  auto steps = std::make_unique<Steps>();
  const std::vector<bool> prime = PrimesUpTo(secondBound);
  steps->multiplier = {1};
  for (int p = 2; p <= firstBound; ++p) {
    if (!prime[p]) continue;
    std::uint64_t power = p;
    while (power * p <= static_cast<std::uint64_t>(firstBound)) power *= p;
    MultiplyWords(steps->multiplier, power);
  }
  // From the giant step whose pairs reach just above the first bound to the
  // last whose pairs reach the second.
  constexpr int kLargestBaby = kBabyStepValues[kBabySteps - 1];
  steps->firstGiant = std::max(1, (firstBound + 1 + kLargestBaby) / kGiantStep);
  for (int m = steps->firstGiant; m * kGiantStep - kLargestBaby <= secondBound; ++m) {
    std::uint32_t mask = 0;
    for (int b = 0; b < kBabySteps; ++b) {
      for (const int l : {m * kGiantStep - kBabyStepValues[b], m * kGiantStep + kBabyStepValues[b]}) {
        if (l > firstBound && l <= secondBound && prime[l]) mask |= std::uint32_t{1} << b;
      }
    }
    steps->pairs.push_back(mask);
  }
  steps_ = std::move(steps);
}

CurvePlan::~CurvePlan() = default;

const CurvePlan& CheapCurvePlan() {
  static const CurvePlan plan(150, 7500);
  return plan;
}

UInt128 EllipticCurveFactor(UInt128 n, const CurvePlan& plan, int curves) {
  return HighWord(n) == 0 ? FactorWithCurves(Montgomery64(LowWord(n)), plan, curves)
                          : FactorWithCurves(Montgomery128(n), plan, curves);
}

}  // namespace quorbel
