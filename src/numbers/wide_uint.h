#pragma once

#include <array>
#include <compare>
#include <cstdint>

#include "numbers/whole_numbers.h"

// Unsigned integers wider than the 96-bit coefficient, for the exact
// intermediate results of Decimal arithmetic before they are rounded to fit.
namespace quorbel::wide {

namespace detail {
constexpr std::array<UInt128, 39> MakePow10Table() {
  std::array<UInt128, 39> table{};
  UInt128 power = 1;
  for (auto& entry : table) {
    entry = power;
    power *= 10;
  }
  return table;
}
inline constexpr std::array<UInt128, 39> kPow10 = MakePow10Table();
}  // namespace detail

// 10^n for 0 <= n <= 38.
constexpr UInt128 Pow10(int n) noexcept { return detail::kPow10[n]; }

// Decimal digits of a value: 1 for 0..9, 2 for 10..99, ...
int DigitCount(UInt128 value) noexcept;

// A 256-bit unsigned integer, least significant 64-bit limb first.
struct U256 {
  std::array<std::uint64_t, 4> limbs{};

  U256() = default;
  explicit U256(UInt128 value) noexcept
      : limbs{static_cast<std::uint64_t>(value), static_cast<std::uint64_t>(value >> 64), 0, 0} {}

  bool FitsU128() const noexcept { return limbs[2] == 0 && limbs[3] == 0; }
  UInt128 Low128() const noexcept { return (UInt128{limbs[1]} << 64) | limbs[0]; }
  bool IsZero() const noexcept { return (limbs[0] | limbs[1] | limbs[2] | limbs[3]) == 0; }
  int BitLength() const noexcept;

  friend std::strong_ordering operator<=>(const U256& a, const U256& b) noexcept;
  friend bool operator==(const U256& a, const U256& b) noexcept = default;
};

// The full product of two 128-bit values.
U256 Multiply(UInt128 a, UInt128 b) noexcept;
// value * factor; the caller keeps the product below 2^256.
U256 MultiplySmall(const U256& value, std::uint64_t factor) noexcept;
// value * 10^n; the caller keeps the product below 2^256.
U256 MultiplyPow10(const U256& value, int n) noexcept;
// value << shift, 0 <= shift < 256; the caller keeps the result below 2^256.
U256 ShiftLeft(const U256& value, int shift) noexcept;
// value >> shift, 0 <= shift < 256.
U256 ShiftRight(const U256& value, int shift) noexcept;
inline bool TestBit(const U256& value, int bit) noexcept { return ((value.limbs[bit / 64] >> (bit % 64)) & 1) != 0; }
U256 Add(const U256& a, const U256& b) noexcept;       // a + b below 2^256
U256 Subtract(const U256& a, const U256& b) noexcept;  // a - b, a >= b

// (high * 2^64 + low) divided by divisor, for high < divisor so that the
// quotient fits 64 bits.
struct NarrowQuotient {
  std::uint64_t quotient;
  std::uint64_t remainder;
};
inline NarrowQuotient DivideNarrow(std::uint64_t high, std::uint64_t low, std::uint64_t divisor) noexcept {
#if defined(__x86_64__)
  NarrowQuotient result;
  asm("divq %4" : "=a"(result.quotient), "=d"(result.remainder) : "a"(low), "d"(high), "rm"(divisor) : "cc");
  return result;
#else
  const UInt128 dividend = (UInt128{high} << 64) | low;
  return {static_cast<std::uint64_t>(dividend / divisor), static_cast<std::uint64_t>(dividend % divisor)};
#endif
}

// Divides value in place by a divisor of at most 2^96 and returns the remainder.
UInt128 DivideInPlace(U256& value, UInt128 divisor) noexcept;

// value / 10^n for n >= 1, with what rounding needs of the discarded part:
// its leading digit and whether anything below that digit is not zero.
struct Pow10Quotient {
  U256 quotient;
  int droppedDigit;
  bool droppedRestNonzero;
};
Pow10Quotient DividePow10(U256 value, int n) noexcept;

// value * 2^exponent2 rounded half to even to a Double, where below_nonzero
// tells that the exact value has nonzero bits below value's last one. The
// caller gives at least 55 bits of value whenever below_nonzero is true.
double ToNearestDouble(UInt128 value, bool belowNonzero, int exponent2) noexcept;

}  // namespace quorbel::wide
