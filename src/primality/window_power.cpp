#include "primality/window_power.h"

#include <array>
#include <bit>

namespace quorbel {
namespace {

constexpr int kWindowBits = 4;

int BitLength(UInt128 x) {
  const std::uint64_t high = HighWord(x);
  return high != 0 ? 128 - std::countl_zero(high) : 64 - std::countl_zero(LowWord(x));
}

bool BitAt(UInt128 x, int i) { return ((x >> i) & 1) != 0; }

}  // namespace

UInt128 WindowPower(const Montgomery128& ring, UInt128 base, UInt128 exponent, EventPump& pump) {
  if (exponent == 0) return ring.One();
  std::array<UInt128, 1 << (kWindowBits - 1)> odd_powers;  // base^(2 i + 1)
  odd_powers[0] = base;
  const UInt128 square = ring.Square(base);
  for (std::size_t i = 1; i < odd_powers.size(); ++i) odd_powers[i] = ring.Multiply(odd_powers[i - 1], square);

  // The top bit starts the power; every lower bit costs one squaring.
  UInt128 power = base;
  int bit = BitLength(exponent) - 2;
  while (bit >= 0) {
    if (!BitAt(exponent, bit)) {
      power = ring.Square(power);
      pump.Turn();
      --bit;
      continue;
    }
    // The window from `bit` down to its lowest set bit, at most four bits long.
    int low = bit - kWindowBits + 1 < 0 ? 0 : bit - kWindowBits + 1;
    while (!BitAt(exponent, low)) ++low;
    for (int i = bit; i >= low; --i) {
      power = ring.Square(power);
      pump.Turn();
    }
    const auto window = static_cast<unsigned>((exponent >> low) & ((1u << (bit - low + 1)) - 1));
    power = ring.Multiply(power, odd_powers[window >> 1]);
    bit = low - 1;
  }
  return power;
}

}  // namespace quorbel
