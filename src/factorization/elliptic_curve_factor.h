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

// The bounds and number of curves of the cheap stage: about three in five
// 30-bit factors of a 27-digit number are found, at a cost to a balanced
// semiprime of about a quarter of the sieve's time after them; four curves
// and six are even on the three kinds of numbers of
// bench/factorization_method_bench.
const CurvePlan& CheapCurvePlan();
inline constexpr int kCheapCurves = 6;

// A factor d of n with 1 < d < n found by the elliptic curve method on the
// given number of curves, or 0. n odd, composite, below 2^127. The curves are
// Suyama's for sigma = 6, 7, ..., so the same n always gives the same d.
UInt128 EllipticCurveFactor(UInt128 n, const CurvePlan& plan, int curves);

}  // namespace quorbel
