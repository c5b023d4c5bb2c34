#include "numbers/whole_gcd.h"

#include <bit>
#include <utility>

namespace quorbel::wide {
namespace {

// (high * 2^64 + low) mod divisor, for high < divisor so that the quotient fits 64 bits.
std::uint64_t NarrowRemainder(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) noexcept {
#if defined(__x86_64__)
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;
  asm("divq %4" : "=a"(quotient), "=d"(remainder) : "a"(low), "d"(high), "rm"(divisor) : "cc");
  return remainder;
#else
  return static_cast<std::uint64_t>(((u128{high} << 64) | low) % divisor);
#endif
}

// Stein's binary algorithm for two nonzero values. The trailing zeros of the
// next difference are counted while the smaller value is chosen, which keeps
// the loop's chain of dependent steps short, and the choice is made with a
// mask rather than a branch that could not be predicted.
std::uint64_t BinaryGcd(std::uint64_t a, std::uint64_t b) noexcept {
  int a_zeros = std::countr_zero(a);
  const int b_zeros = std::countr_zero(b);
  const int shift = a_zeros < b_zeros ? a_zeros : b_zeros;
  b >>= b_zeros;
  while (a != 0) {
    a >>= a_zeros;
    const std::uint64_t wrapped = b - a;
    const std::uint64_t a_larger = 0 - static_cast<std::uint64_t>(a > b);  // all ones when a > b
    a_zeros = std::countr_zero(wrapped);  // the same count for a - b
    b = a ^ ((a ^ b) & a_larger);        // the smaller of the two
    a = (wrapped ^ a_larger) - a_larger;  // |a - b|
  }
  return b << shift;
}

}  // namespace

std::uint64_t Remainder(u128 value, std::uint64_t divisor) noexcept {
  const auto high = static_cast<std::uint64_t>(value >> 64);
  const auto low = static_cast<std::uint64_t>(value);
  if (high == 0) return low % divisor;
  return NarrowRemainder(high % divisor, low, divisor);
}

// Euclid's steps on 128 bits while the smaller value is wide, one reduction
// to 64 bits, then the binary algorithm.
u128 WholeGcd(u128 a, u128 b) noexcept {
  if (a < b) std::swap(a, b);
  while (b >> 64 != 0) {
    const u128 remainder = a % b;
    if (remainder == 0) return b;
    a = b;
    b = remainder;
  }
  const auto narrow = static_cast<std::uint64_t>(b);
  const std::uint64_t remainder = Remainder(a, narrow);
  return remainder == 0 ? narrow : BinaryGcd(narrow, remainder);
}

}  // namespace quorbel::wide
