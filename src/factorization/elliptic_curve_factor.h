#pragma once

#include <memory>

#include "numbers/whole_numbers.h"

namespace quorbel {

// What the elliptic curve method works through for given bounds, made once:
// the first stage's multiplier, the product of every prime power up to the
// first bound, and the second stage's pairs: giant steps m and baby steps j
// such that m D - j or m D + j is a prime above the first bound and up to
// the second, D = 210.
class CurvePlan {
 public:
  static constexpr int kGiantStep = 210;

  CurvePlan(int firstBound, int secondBound);
  ~CurvePlan();

  // The multiplier and the pairs, laid out as elliptic_curve_factor.cpp
  // reads them.
  struct Steps;
  const Steps& Work() const { return *steps_; }

 private:
  std::unique_ptr<const Steps> steps_;
};

// The bounds and number of curves of the cheap stage, one curve at a time:
// five curves split 282 of the 300 products of three 9-digit primes of
// bench/factorization_method_bench (four split 264, six 291), at a cost to
// a balanced 27-digit semiprime of about a third of the sieve's time after
// them. With four, the products the sieve then takes cost more than the
// curve saves; a sixth costs each semiprime as much as the others and saves
// those products less. Where the lanes take n, the eight curves of a batch
// cost what one costs, and the cheap stage runs them all.
const CurvePlan& CheapCurvePlan();
inline constexpr int kCheapCurves = 5;

// How the curves on a two-word n below 2^100 are computed: eight at once in
// the processor's 52-bit vector lanes where it has them (curve_lanes.h),
// or one at a time, as on every other n. Both give the same d.
enum class CurveArithmetic { kFastest, kOneAtATime };

// Whether the curves on n run eight at once (CurveArithmetic::kFastest).
bool CurvesRunInLanes(UInt128 n);

// A factor d of n with 1 < d < n found by the elliptic curve method on the
// given number of curves, or 0. n odd, composite, below 2^127. The curves are
// Suyama's for sigma = 6, 7, ..., so the same n always gives the same d.
UInt128 EllipticCurveFactor(UInt128 n, const CurvePlan& plan, int curves,
                            CurveArithmetic arithmetic = CurveArithmetic::kFastest);

}  // namespace quorbel
