#include "primality/chunked_power.h"

#include <array>

namespace quorbel {
namespace {

constexpr int kChunkBits = 4;

bool BitAt(UInt128 x, int i) { return ((x >> i) & 1) != 0; }

// The bits of an exponent from a set bit `top` down to `low`, its lowest set
// bit among the four from `top` down, read as one odd number.
struct BitChunk {
  int low;
  unsigned value;
};

BitChunk ChunkFrom(UInt128 exponent, int top) {
  int low = top - kChunkBits + 1 < 0 ? 0 : top - kChunkBits + 1;
  while (!BitAt(exponent, low)) ++low;
  return {low, static_cast<unsigned>((exponent >> low) & ((1u << (top - low + 1)) - 1))};
}

}  // namespace

UInt128 ChunkedPower(const Montgomery128& ring, UInt128 base, UInt128 exponent, EventPump& pump) {
  if (exponent == 0) return ring.One();
  std::array<UInt128, 1 << (kChunkBits - 1)> oddPowers;  // base^(2 i + 1)
  oddPowers[0] = base;
  const UInt128 square = ring.Square(base);
  for (std::size_t i = 1; i < oddPowers.size(); ++i) oddPowers[i] = ring.Multiply(oddPowers[i - 1], square);

  // The top chunk starts the power with no squarings; its lower bits still
  // get their turns, and every bit below it costs one squaring.
  const BitChunk top = ChunkFrom(exponent, BitLength(exponent) - 1);
  UInt128 power = oddPowers[top.value >> 1];
  for (int i = BitLength(exponent) - 1; i > top.low; --i) pump.Turn();
  int bit = top.low - 1;
  while (bit >= 0) {
    if (!BitAt(exponent, bit)) {
      power = ring.Square(power);
      pump.Turn();
      --bit;
      continue;
    }
    const BitChunk chunk = ChunkFrom(exponent, bit);
    for (int i = bit; i >= chunk.low; --i) {
      power = ring.Square(power);
      pump.Turn();
    }
    power = ring.Multiply(power, oddPowers[chunk.value >> 1]);
    bit = chunk.low - 1;
  }
  return power;
}

}  // namespace quorbel
