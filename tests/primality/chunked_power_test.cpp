#include "primality/chunked_power.h"

#include <gtest/gtest.h>

#include <random>

#include "gmp_numbers.h"
#include "support/counting_pump.h"

namespace quorbel {
namespace {

using testing::CountingPump;

// ring.Power, square-and-multiply from the lowest bit, is the reference.
TEST(ChunkedPower, EqualsSquareAndMultiplyWithTheSameTurns) {
  std::mt19937_64 bits(23);
  const auto wide = [&bits] { return (static_cast<UInt128>(bits()) << 64) | bits(); };
  for (int i = 0; i < 2000; ++i) {
    const UInt128 n = (wide() >> (1 + i % 120)) | 1;  // below 2^127
    if (n < 3) continue;
    const Montgomery128 ring(n);
    const UInt128 base = ring.ToForm(wide() % n);
    // Sparse, dense and random exponents of every length, 0 and 1 among them.
    const UInt128 shapes[] = {wide(), ~UInt128{0}, UInt128{1} << (i % 128), bits() % 40};
    const UInt128 exponent = shapes[i % 4] >> (i % 128);
    CountingPump chunked, reference;
    EXPECT_EQ(ChunkedPower(ring, base, exponent, chunked), ring.Power(base, exponent, reference))
        << testing::ToDecimal(exponent).ToText();
    EXPECT_EQ(chunked.turns, reference.turns);
  }
}

// Every exponent below 2^10: each shape of the top chunk and of the chunks
// that end at bit 0.
TEST(ChunkedPower, EqualsSquareAndMultiplyForEveryShortExponent) {
  const UInt128 n = (static_cast<UInt128>(1) << 89) - 1;
  const Montgomery128 ring(n);
  const UInt128 base = ring.ToForm(0x123456789abcdef);
  for (UInt128 exponent = 0; exponent < 1024; ++exponent) {
    CountingPump chunked, reference;
    EXPECT_EQ(ChunkedPower(ring, base, exponent, chunked), ring.Power(base, exponent, reference))
        << testing::ToDecimal(exponent).ToText();
    EXPECT_EQ(chunked.turns, reference.turns);
  }
}

}  // namespace
}  // namespace quorbel
