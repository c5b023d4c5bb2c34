#include "numbers/whole_gcd.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace quorbel::wide {
namespace {

// Stein's binary algorithm for two nonzero values below 2^63. The trailing
// zeros of the next difference are counted while the smaller value is
// chosen, and the difference is taken as a signed value, so that the loop's
// chain of dependent steps stays short and has no branch to mispredict.
std::uint64_t BinaryGcd(std::uint64_t a, std::uint64_t b) noexcept {
  int aZeros = std::countr_zero(a);
  const int bZeros = std::countr_zero(b);
  const int shift = std::min(aZeros, bZeros);
  b >>= bZeros;
  while (a != 0) {
    a >>= aZeros;
    const auto difference = static_cast<std::int64_t>(b - a);
    aZeros = std::countr_zero(static_cast<std::uint64_t>(difference));
    b = std::min(a, b);
    a = static_cast<std::uint64_t>(difference < 0 ? -difference : difference);
  }
  return b << shift;
}

}  // namespace

// Euclid's steps while the smaller value is wide (on 128 bits, then one
// 128-by-64-bit reduction, then on 64 bits until both lie below 2^63), then
// the binary algorithm.
UInt128 WholeGcd(UInt128 a, UInt128 b) noexcept {
  if (a < b) std::swap(a, b);
  while (b >> 64 != 0) {
    const UInt128 remainder = a % b;
    if (remainder == 0) return b;
    a = b;
    b = remainder;
  }
  auto larger = static_cast<std::uint64_t>(b);
  std::uint64_t smaller = Remainder(a, larger);
  while (larger >> 63 != 0 && smaller != 0) {
    const std::uint64_t remainder = larger % smaller;
    larger = smaller;
    smaller = remainder;
  }
  return smaller == 0 ? larger : BinaryGcd(larger, smaller);
}

}  // namespace quorbel::wide
