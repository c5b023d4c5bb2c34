#include "primality/probable_prime.h"

#include <cmath>
#include <optional>

#include "numbers/divisibility.h"
#include "primality/hex_trial.h"
#include "primality/odd_part.h"
#include "primality/screened_trials.h"
#include "primality/witness.h"

namespace quorbel {
namespace {

constexpr int kTrials = 5;

// The value of a whole, non-negative Decimal.
UInt128 FloorMagnitude(const Decimal& x) { return x.Floor().RawCoefficient(); }

// The trials for native powering: an odd whole n from 3 below 2^92, where
// every power of the walk has at most 23 hexadecimal digits and HexToDec reads
// it back exactly.
std::optional<ScreenedTrials> NativeTrials(const Decimal& n) {
  if (!n.IsWhole() || n < 3) return std::nullopt;
  const UInt128 value = FloorMagnitude(n);
  if ((value & 1) == 0 || value >> 92 != 0) return std::nullopt;
  return ScreenedTrials(value);
}

// For odd n the witness stays below n: d is at most (n - 1) / 2, and a square
// below d read back with 15 digits grows by less than a part in 10^15.
// Above 2^92 only the first step of a trial can pass.
bool TrialPasses(std::optional<ScreenedTrials>& native, Powering powering, const Decimal& a, const Decimal& d,
                 std::int32_t m, const Decimal& n, EventPump& pump) {
  if (native) return native->Passes(FloorMagnitude(a), FloorMagnitude(d), m, pump);
  if (powering == Powering::kNative && n - 1 > kLargestPowerReadBack) return FirstHexPowerPasses(a, d, n, pump);
  return HexTrialPasses(a, d, m, n, pump);
}

}  // namespace

bool IsProbablePrime(Decimal& n, RandomSource& random, EventPump& pump, Powering powering) {
  if (n.IsEmpty()) n = Decimal(0);
  if (n == 2) return true;
  if (n == 4) return false;
  // 0 and 1, the roots of the perfect squares 0 and 1, are not prime; the
  // halving would never end for 0.
  if (n < 2) return false;

  std::optional<ScreenedTrials> native = powering == Powering::kNative ? NativeTrials(n) : std::nullopt;
  const auto [d, s] = native ? BitOddPart(native->Modulus()) : HalvedOddPart(n);
  random.Reseed();
  // 2^s in double precision; its conversion in each trial overflows for s >= 31.
  const double twoToS = std::ldexp(1.0, s);
  for (int trial = 1;; ++trial) {
    const Decimal a = WitnessFromDraw(n, d, random.Next());
    const std::int32_t m = DoubleToInt32(twoToS);
    if (!TrialPasses(native, powering, a, d, m, n, pump)) return false;
    if (trial >= kTrials) return true;
    pump.Turn();
  }
}

}  // namespace quorbel
