#include "factorization/rho_lanes.h"

#if defined(__x86_64__)

#include "factorization/lane_ring.h"
#include "factorization/pollard_rho.h"
#include "factorization/residue_arithmetic.h"
#include "modexp/mod_arith128.h"

namespace quorbel {

namespace {

using lanes::LaneRing;
using lanes::LaneValues;
using lanes::LaneWord;

static_assert(lanes::kLanes == kRhoLanes);

// Whether the product of the values of the lanes still running, as forms
// of ring, shares a divisor with n: one gcd for the eight.
bool AnyShares(const Montgomery128& ring, const LaneValues& found, const LaneValues& values) {
  UInt128 product = ring.One();
  for (int lane = 0; lane < kRhoLanes; ++lane) {
    if (found[lane] == 1) product = ring.Multiply(product, values[lane]);
  }
  return Gcd(product, ring.Modulus()) != 1;
}

// The sequences' work, every lane operation inlined into it, so that the
// vectors stay in registers; the schedule is BrentSequence's, the same for
// every lane.
[[gnu::target("avx512f,avx512ifma"), gnu::flatten]] LaneValues RunRhoLanes(UInt128 n, long budget) {
  const Montgomery128 ring(n);
  const LaneRing lanes(n);
  LaneValues found, constants;
  found.fill(1);
  for (int lane = 0; lane < kRhoLanes; ++lane) constants[lane] = static_cast<UInt128>(lane) + 1;
  const LaneWord c = lanes.ToForms(constants);
  auto step = [&](const LaneWord& v) { return lanes.Add(lanes.Square(v), c); };
  LaneWord y = lanes.Add(lanes.One(), lanes.One());
  LaneWord x = y, saved = y, product = lanes.One();
  bool split = false;
  for (long length = 1; !split && budget > 0; length *= 2) {
    x = y;
    for (long i = 0; i < length; ++i) y = step(y);
    budget -= length;
    for (long done = 0; done < length && !split && budget > 0; done += kRhoBatch) {
      saved = y;
      const long batch = length - done < kRhoBatch ? length - done : kRhoBatch;
      for (long i = 0; i < batch; ++i) {
        y = step(y);
        product = lanes.Multiply(product, lanes.Subtract(x, y));
      }
      budget -= batch;
      const LaneValues products = LaneRing::Values(product);
      if (!AnyShares(ring, found, products)) continue;
      const LaneValues xs = lanes.FromForms(x), starts = lanes.FromForms(saved);
      for (int lane = 0; lane < kRhoLanes; ++lane) {
        if (found[lane] != 1) continue;
        found[lane] = Gcd(products[lane], n);
        if (found[lane] == n) {
          found[lane] = RhoStepsOneByOne(ring, ring.ToForm(constants[lane]), ring.ToForm(xs[lane] % n),
                                         ring.ToForm(starts[lane] % n));
        }
        split = split || (found[lane] != n && found[lane] != 1);
      }
    }
  }
  return found;
}

}  // namespace

std::array<UInt128, kRhoLanes> TryRhoLanes(UInt128 n, long steps) { return RunRhoLanes(n, steps); }

}  // namespace quorbel

#endif
