#include "primality/power_search.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace quorbel {
namespace {

struct BabyStep {
  UInt128 power;  // y^j
  std::int64_t j;
};

// The smallest k in 1..m with y^k = -1. Baby steps y^j for 0 <= j < b and
// giant steps y^(i b): for a unit y, y^(i b - j) = -1 exactly when
// -y^(i b) = y^j, and within the block of k from (i - 1) b + 1 to i b the
// largest matching j gives the smallest k. A y that is not a unit can match
// (both sides share its zero divisors) but no power of it is -1: the match is
// checked by a direct power, and one that fails shows that no k passes.
std::optional<std::int32_t> SmallestPowerToMinusOne(const Montgomery128& ring, UInt128 y, std::int32_t m,
                                                    EventPump& pump) {
  std::int64_t multiplications = 0;
  const auto counted = [&](UInt128 product) {
    if (++multiplications % kMultiplicationsPerSearchTurn == 0) pump.Turn();
    return product;
  };
  const UInt128 minusOne = ring.Modulus() - ring.One();
  const auto b = static_cast<std::int64_t>(std::ceil(std::sqrt(static_cast<double>(m))));
  std::vector<BabyStep> babies;
  babies.reserve(static_cast<std::size_t>(b));
  UInt128 power = ring.One();
  for (std::int64_t j = 0; j < b; ++j) {
    babies.push_back({power, j});
    power = counted(ring.Multiply(power, y));
  }
  const UInt128 giantStep = power;  // y^b
  const auto byPowerThenJ = [](const BabyStep& x, const BabyStep& z) {
    return x.power != z.power ? x.power < z.power : x.j < z.j;
  };
  std::sort(babies.begin(), babies.end(), byPowerThenJ);

  UInt128 giant = giantStep;
  for (std::int64_t i = 1; (i - 1) * b < m; ++i) {
    const UInt128 wanted = ring.Modulus() - giant;  // -y^(i b); never a form when giant is 0
    const auto after = std::upper_bound(babies.begin(), babies.end(), wanted,
                                        [](UInt128 value, const BabyStep& step) { return value < step.power; });
    if (after != babies.begin() && std::prev(after)->power == wanted) {
      const std::int64_t k = i * b - std::prev(after)->j;
      NoEventPump noTurns;
      if (k > m || ring.Power(y, static_cast<UInt128>(k), noTurns) != minusOne) return std::nullopt;
      return static_cast<std::int32_t>(k);
    }
    giant = counted(ring.Multiply(giant, giantStep));
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::int32_t> SearchedFirstPassingPower(const Montgomery128& ring, UInt128 y, std::int32_t m,
                                                      EventPump& pump) {
  const UInt128 minusOne = ring.Modulus() - ring.One();
  if (y == ring.One() || y == minusOne) return 1;
  UInt128 power = y;
  for (std::int64_t k = 2; k <= m; k *= 2) {
    power = ring.Square(power);
    if (power == minusOne) return static_cast<std::int32_t>(k);
    // The order of y is a power of two and y^(order / 2), met before, was not -1.
    if (power == ring.One()) return std::nullopt;
  }
  return SmallestPowerToMinusOne(ring, y, m, pump);
}

}  // namespace quorbel
