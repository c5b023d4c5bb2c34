#include "factorization/curve_lanes.h"

#if defined(__x86_64__)

#include <vector>

#include "factorization/curve_stages.h"
#include "factorization/lane_ring.h"
#include "factorization/residue_arithmetic.h"
#include "modexp/mod_arith128.h"

namespace quorbel {

namespace {

using lanes::LaneRing;
using lanes::LaneValues;
using lanes::LaneWord;

static_assert(lanes::kLanes == kCurveLanes);

// Keeps in found, for each lane that has found nothing yet, gcd(value, n):
// one gcd of the values' product when that is 1, as it nearly always is.
void Settle(const Montgomery128& ring, LaneValues& found, const LaneValues& values) {
  UInt128 product = ring.One();
  for (int lane = 0; lane < kCurveLanes; ++lane) {
    if (found[lane] == 1) product = ring.Multiply(product, values[lane]);
  }
  if (Gcd(product, ring.Modulus()) == 1) return;
  for (int lane = 0; lane < kCurveLanes; ++lane) {
    if (found[lane] == 1) found[lane] = Gcd(values[lane], ring.Modulus());
  }
}

// The inverses mod n of the residues of the lanes that have found nothing,
// over one inversion (Montgomery's trick); a lane whose residue shares a
// divisor d with n keeps d in found instead, and gets 0.
LaneValues InverseLanes(const Montgomery128& ring, const LaneValues& residues, LaneValues& found) {
  Settle(ring, found, residues);
  LaneValues forms{}, prefix{};
  UInt128 product = ring.One();
  for (int lane = 0; lane < kCurveLanes; ++lane) {
    forms[lane] = found[lane] == 1 ? ring.ToForm(residues[lane]) : ring.One();
    prefix[lane] = product;
    product = ring.Multiply(product, forms[lane]);
  }
  UInt128 inverse = InverseForm(ring, product);  // 1 / (forms 0 ... lane), lane from the last down
  LaneValues inverses{};
  for (int lane = kCurveLanes; lane-- > 0;) {
    if (found[lane] == 1) inverses[lane] = ring.FromForm(ring.Multiply(inverse, prefix[lane]));
    inverse = ring.Multiply(inverse, forms[lane]);
  }
  return inverses;
}

// The curves' work, every ring operation and stage inlined into it, so that
// the vectors stay in registers.
[[gnu::target("avx512f,avx512ifma"), gnu::flatten]] LaneValues RunCurveLanes(UInt128 n, const CurvePlan& plan,
                                                                             std::uint64_t firstSigma) {
  using Point = CurvePoint<LaneWord>;
  const Montgomery128 ring(n);
  const LaneRing lanes(n);
  LaneValues found, sigmas;
  found.fill(1);
  for (int lane = 0; lane < kCurveLanes; ++lane) sigmas[lane] = firstSigma + static_cast<std::uint64_t>(lane);
  // A lane whose curve cannot be made keeps the divisor that shows it, and
  // runs on x = 0 and a24 = 0.
  const SuyamaParts<LaneWord> parts = StartSuyama(lanes, lanes.ToForms(sigmas));
  const LaneWord inverse = lanes.ToForms(InverseLanes(ring, lanes.FromForms(parts.denominator), found));
  LaneWord x, a24;
  FinishSuyama(lanes, parts, inverse, x, a24);
  const Curve<LaneRing> curve(lanes, a24);
  const Point q = curve.FirstStage(x, plan);
  Settle(ring, found, LaneRing::Values(q.z));

  std::vector<Point> points(kBabySteps + plan.Work().pairs.size());
  std::vector<LaneWord> prefix(points.size());
  curve.SecondStagePoints(q, plan, points);
  const LaneValues zInverse = InverseLanes(ring, lanes.FromForms(ZProduct(lanes, points, prefix)), found);
  MakeAffine(lanes, points, prefix, lanes.ToForms(zInverse));
  Settle(ring, found, LaneRing::Values(curve.PairProduct(points, plan)));
  return found;
}

}  // namespace

bool CurveLanesRun() {
  static const bool run = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512ifma");
  return run;
}

std::array<UInt128, kCurveLanes> TryCurveLanes(UInt128 n, const CurvePlan& plan, std::uint64_t firstSigma) {
  return RunCurveLanes(n, plan, firstSigma);
}

}  // namespace quorbel

#else

namespace quorbel {

bool CurveLanesRun() { return false; }

}  // namespace quorbel

#endif
