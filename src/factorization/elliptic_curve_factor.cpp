#include "factorization/elliptic_curve_factor.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "factorization/curve_lanes.h"
#include "factorization/curve_stages.h"
#include "factorization/residue_arithmetic.h"
#include "modexp/mod_arith128.h"
#include "modexp/mod_arith64.h"

namespace quorbel {

namespace {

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

// The divisors of n that the elliptic curve method finds, curve by curve,
// with room for the second stage's points made once.
template <class Ring>
class CurveSearch {
 public:
  using Word = decltype(std::declval<Ring>().One());
  using Point = CurvePoint<Word>;

  CurveSearch(const Ring& ring, const CurvePlan& plan)
      : ring_(ring), plan_(plan), points_(kBabySteps + plan.Work().pairs.size()), prefix_(points_.size()) {}

  // Suyama's curve for sigma: 1 < d < n, or 1 when it finds nothing, or n
  // when it finds every prime of n at once.
  UInt128 Try(std::uint64_t sigma) {
    Word x = 0, a24 = 0;
    const UInt128 setUp = SuyamaCurve(ring_, sigma, x, a24);
    if (setUp != 1) return setUp;
    const Curve<Ring> curve(ring_, a24);
    const Point q = curve.FirstStage(x, plan_);
    const UInt128 found = Gcd(q.z, ring_.Modulus());
    if (found != 1) return found;
    curve.SecondStagePoints(q, plan_, points_);
    const Word zProduct = ZProduct(ring_, points_, prefix_);
    const UInt128 common = Gcd(zProduct, ring_.Modulus());
    if (common != 1) return common;
    MakeAffine(ring_, points_, prefix_, InverseForm(ring_, zProduct));
    return Gcd(curve.PairProduct(points_, plan_), ring_.Modulus());
  }

 private:
  const Ring& ring_;
  const CurvePlan& plan_;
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

#if defined(__x86_64__)
// The curves eight at a time in lanes, each lane's result taken in the
// order one curve at a time would take them.
UInt128 FactorWithCurveLanes(UInt128 n, const CurvePlan& plan, int curves) {
  for (int c = 0; c < curves; c += kCurveLanes) {
    const std::array<UInt128, kCurveLanes> found = TryCurveLanes(n, plan, 6 + static_cast<std::uint64_t>(c));
    for (int lane = 0; lane < kCurveLanes && c + lane < curves; ++lane) {
      if (found[lane] != 1 && found[lane] != n) return found[lane];
    }
  }
  return 0;
}
#endif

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

bool CurvesRunInLanes(UInt128 n) { return HighWord(n) != 0 && n < kCurveLanesModulusLimit && CurveLanesRun(); }

UInt128 EllipticCurveFactor(UInt128 n, const CurvePlan& plan, int curves, CurveArithmetic arithmetic) {
#if defined(__x86_64__)
  if (arithmetic == CurveArithmetic::kFastest && CurvesRunInLanes(n)) return FactorWithCurveLanes(n, plan, curves);
#endif
  if (HighWord(n) == 0) return FactorWithCurves(Montgomery64(LowWord(n)), plan, curves);
  return FactorWithCurves(Montgomery128(n), plan, curves);
}

}  // namespace quorbel
