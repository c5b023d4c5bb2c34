#pragma once

#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "factorization/elliptic_curve_factor.h"
#include "factorization/residue_arithmetic.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// The curve method's stages on any ring that offers One(), Modulus(),
// Multiply, Square, Add, Subtract and ToForm: one curve at a time on
// Montgomery128 or Montgomery64, eight at once on CurveLanes.

// The first giant step m; pairs[i] tells which baby steps pair with the
// giant step firstGiant + i, bit b for kBabyStepValues[b].
struct CurvePlan::Steps {
  std::vector<std::uint64_t> multiplier;  // as 64-bit words, the lowest first
  int firstGiant = 0;
  std::vector<std::uint32_t> pairs;
};

inline constexpr int kBabySteps = 24;  // the j below 105 prime to 210
inline constexpr int kBabyStepValues[kBabySteps] = {1,  11, 13, 17, 19, 23, 29, 31, 37, 41, 43,  47,
                                                    53, 59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103};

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

  Point Double(const Point& p) const {
    const Word sum = ring_.Square(ring_.Add(p.x, p.z));
    const Word difference = ring_.Square(ring_.Subtract(p.x, p.z));
    const Word fourXZ = ring_.Subtract(sum, difference);
    return {ring_.Multiply(sum, difference),
            ring_.Multiply(fourXZ, ring_.Add(difference, ring_.Multiply(a24_, fourXZ)))};
  }

  // p + q from p, q and p - q; kUnitZ when p - q has Z = 1, which saves a product.
  template <bool kUnitZ = false>
  Point Add(const Point& p, const Point& q, const Point& difference) const {
    const Word u = ring_.Multiply(ring_.Subtract(p.x, p.z), ring_.Add(q.x, q.z));
    const Word v = ring_.Multiply(ring_.Add(p.x, p.z), ring_.Subtract(q.x, q.z));
    const Word x = ring_.Square(ring_.Add(u, v));
    const Word z = ring_.Multiply(difference.x, ring_.Square(ring_.Subtract(u, v)));
    return {kUnitZ ? x : ring_.Multiply(difference.z, x), z};
  }

  // k p and (k + 1) p by Montgomery's ladder over k's bits, the highest first.
  template <bool kUnitZ = false, class Bits>
  std::pair<Point, Point> Ladder(const Point& p, int bits, Bits bit) const {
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

  // The first stage: the plan's multiplier times the point (x, 1).
  Point FirstStage(Word x, const CurvePlan& plan) const {
    const std::vector<std::uint64_t>& k = plan.Work().multiplier;
    auto bit = [&](int i) { return ((k[i / 64] >> (i % 64)) & 1) != 0; };
    const int bits = 64 * static_cast<int>(k.size() - 1) + BitLength(k.back());
    return Ladder<true>(Point{x, ring_.One()}, bits, bit).first;
  }

  // j q for the baby steps, then m D q for the plan's giant steps, into points.
  void SecondStagePoints(const Point& q, const CurvePlan& plan, std::vector<Point>& points) const {
    const Point twice = Double(q);
    points[0] = q;
    Point previous = q, odd = Add(twice, q, q);  // (j - 2) q and j q, j = 3
    for (int j = 3, next = 1; j < CurvePlan::kGiantStep / 2; j += 2) {
      if (next < kBabySteps && j == kBabyStepValues[next]) points[next++] = odd;
      const Point following = Add(odd, twice, previous);
      previous = odd;
      odd = following;
    }
    const Point giantStep = Double(odd);  // odd = 105 q
    const int first = plan.Work().firstGiant;
    auto [giant, nextGiant] =
        Ladder(giantStep, BitLength(static_cast<unsigned>(first)), [&](int i) { return (first >> i) & 1; });
    for (std::size_t g = kBabySteps; g < points.size(); ++g) {
      points[g] = giant;
      const Point following = Add(nextGiant, giantStep, giant);
      giant = nextGiant;
      nextGiant = following;
    }
  }

  // Where q has the prime order l = m D +- j modulo a prime p of n, x_m = x_j
  // modulo p once the points are affine, so p divides the product of the
  // differences x_m - x_j of all the pairs. Four running products, taken in
  // turn, keep four products in flight instead of waiting on each.
  Word PairProduct(const std::vector<Point>& points, const CurvePlan& plan) const {
    Word accumulated[4] = {ring_.One(), ring_.One(), ring_.One(), ring_.One()};
    const std::vector<std::uint32_t>& pairs = plan.Work().pairs;
    std::size_t turn = 0;
    for (std::size_t g = 0; g < pairs.size(); ++g) {
      const Word& giantX = points[kBabySteps + g].x;
      for (std::uint32_t left = pairs[g]; left != 0; left &= left - 1) {
        Word& product = accumulated[turn++ % 4];
        product = ring_.Multiply(product, ring_.Subtract(giantX, points[std::countr_zero(left)].x));
      }
    }
    return ring_.Multiply(ring_.Multiply(accumulated[0], accumulated[1]),
                          ring_.Multiply(accumulated[2], accumulated[3]));
  }

 private:
  const Ring& ring_;
  Word a24_;
};

// The form of 1 / w from w's form, for w prime to n: invert its residue and
// make that a form.
template <class Ring, class Word>
Word InverseForm(const Ring& ring, Word form) {
  return ring.ToForm(InverseMod(ring.FromForm(form), ring.Modulus()));
}

// The products z_0 ... z_(i-1) of the points' Zs into prefix[i]; gives the
// product of them all.
template <class Ring, class Word>
Word ZProduct(const Ring& ring, const std::vector<CurvePoint<Word>>& points, std::vector<Word>& prefix) {
  Word product = ring.One();
  for (std::size_t i = 0; i < points.size(); ++i) {
    prefix[i] = product;
    product = ring.Multiply(product, points[i].z);
  }
  return product;
}

// Replaces every point's X by its affine x = X / Z from the inverse of the
// Zs' product and the prefix products (Montgomery's trick); Z is left as it was.
template <class Ring, class Word>
void MakeAffine(const Ring& ring, std::vector<CurvePoint<Word>>& points, const std::vector<Word>& prefix,
                Word inverse) {
  for (std::size_t i = points.size(); i-- > 0;) {  // inverse = 1 / (z_0 ... z_i)
    points[i].x = ring.Multiply(points[i].x, ring.Multiply(inverse, prefix[i]));
    inverse = ring.Multiply(inverse, points[i].z);
  }
}

// Suyama's curve for sigma: u = sigma^2 - 5, v = 4 sigma, x = u^3 / v^3 and
// (A + 2) / 4 = (v - u)^3 (3u + v) / (16 u^3 v), both over one inverse, of
// denominator = 16 u^3 v^4. StartSuyama makes the parts from sigma's form,
// FinishSuyama x and a24 from them and the inverse.
template <class Word>
struct SuyamaParts {
  Word u;
  Word v;
  Word u3;
  Word v3;
  Word sixteenU3V;
  Word denominator;
};

template <class Ring, class Word>
SuyamaParts<Word> StartSuyama(const Ring& ring, const Word& sigma) {
  SuyamaParts<Word> parts;
  parts.u = ring.Subtract(ring.Square(sigma), ring.ToForm(5));
  const Word twice = ring.Add(sigma, sigma);
  parts.v = ring.Add(twice, twice);
  parts.u3 = ring.Multiply(ring.Square(parts.u), parts.u);
  parts.v3 = ring.Multiply(ring.Square(parts.v), parts.v);
  parts.sixteenU3V = ring.Multiply(ring.ToForm(16), ring.Multiply(parts.u3, parts.v));
  parts.denominator = ring.Multiply(parts.sixteenU3V, parts.v3);
  return parts;
}

template <class Ring, class Word>
void FinishSuyama(const Ring& ring, const SuyamaParts<Word>& parts, const Word& inverse, Word& x, Word& a24) {
  const Word vMinusU = ring.Subtract(parts.v, parts.u);
  const Word threeUPlusV = ring.Add(ring.Add(ring.Add(parts.u, parts.u), parts.u), parts.v);
  const Word cube = ring.Multiply(ring.Square(vMinusU), vMinusU);
  a24 = ring.Multiply(ring.Multiply(cube, threeUPlusV), ring.Multiply(parts.v3, inverse));
  x = ring.Multiply(ring.Multiply(parts.u3, parts.sixteenU3V), inverse);
}

// Suyama's curve for sigma in the ring's forms. Gives 1, or
// gcd(denominator, n) when that is not 1 (and leaves x and a24 as they were).
template <class Ring, class Word>
UInt128 SuyamaCurve(const Ring& ring, std::uint64_t sigma, Word& x, Word& a24) {
  const SuyamaParts<Word> parts = StartSuyama(ring, ring.ToForm(static_cast<Word>(sigma)));
  const UInt128 common = Gcd(parts.denominator, ring.Modulus());
  if (common != 1) return common;
  FinishSuyama(ring, parts, InverseForm(ring, parts.denominator), x, a24);
  return 1;
}

}  // namespace quorbel
