/*
 * Does exact arithmetic on 256-bit unsigned integers held as four 64-bit limbs, lowest first, with
 * the divisions and rounding that Decimal results and hexadecimal texts need. Products and sums
 * are formed in 128 bits, and the upper half is carried to the next limb. Nothing reports
 * overflow: bits past the top limb are lost, so callers must keep operands in range. DividePow10
 * does not round but returns what it dropped, so that its caller can round once.
 */
#include "numbers/wide_uint.h"

#include <cmath>

namespace quorbel::wide {
namespace {

constexpr const auto& kPow10 = detail::kPow10;
constexpr int kMaxSmallPow10 = 19;  // the largest power of ten below 2^64

}  // namespace

int DigitCount(UInt128 value) noexcept {
  // floor(bits * log10(2)) is the digit count or one less.
  const int estimate = (BitLength(value) * 1233) >> 12;
  // 1000 has 10 bits, so the estimate is 3 and 1000 >= 10^3 makes 4 digits; 999 has the same
  // estimate and stays at 3. The largest estimate, for 128 bits, is 38, and 10^38 still fits a
  // UInt128.
  const int digits = estimate + (value >= kPow10[estimate] ? 1 : 0);
  // Zero counts as one digit.
  return digits > 0 ? digits : 1;
}

int U256::BitLength() const noexcept {
  for (int i = 3; i >= 0; --i) {
    if (limbs[i] != 0) return 64 * i + 64 - __builtin_clzll(limbs[i]);
  }
  return 0;
}

std::strong_ordering operator<=>(const U256& a, const U256& b) noexcept {
  for (int i = 3; i >= 0; --i) {
    if (a.limbs[i] != b.limbs[i]) return a.limbs[i] <=> b.limbs[i];
  }
  return std::strong_ordering::equal;
}

U256 Multiply(UInt128 a, UInt128 b) noexcept {
  const std::uint64_t aParts[2] = {static_cast<std::uint64_t>(a), static_cast<std::uint64_t>(a >> 64)};
  const std::uint64_t bParts[2] = {static_cast<std::uint64_t>(b), static_cast<std::uint64_t>(b >> 64)};
  U256 product;
  for (int i = 0; i < 2; ++i) {
    std::uint64_t carry = 0;
    for (int j = 0; j < 2; ++j) {
      // The largest sum, (2^64 - 1)^2 + 2 * (2^64 - 1), is exactly 2^128 - 1, so term cannot
      // overflow.
      const UInt128 term = UInt128{aParts[i]} * bParts[j] + product.limbs[i + j] + carry;
      product.limbs[i + j] = static_cast<std::uint64_t>(term);
      carry = static_cast<std::uint64_t>(term >> 64);
    }
    product.limbs[i + 2] = carry;
  }
  return product;
}

U256 MultiplySmall(const U256& value, std::uint64_t factor) noexcept {
  U256 product;
  std::uint64_t carry = 0;
  for (int i = 0; i < 4; ++i) {
    const UInt128 term = UInt128{value.limbs[i]} * factor + carry;
    product.limbs[i] = static_cast<std::uint64_t>(term);
    carry = static_cast<std::uint64_t>(term >> 64);
  }
  return product;
}

U256 MultiplyPow10(const U256& value, int n) noexcept {
  U256 product = value;
  // n = 25 multiplies by 10^19 and then by 10^6, as each factor must fit 64 bits.
  for (; n > 0; n -= kMaxSmallPow10) {
    const int step = n < kMaxSmallPow10 ? n : kMaxSmallPow10;
    product = MultiplySmall(product, static_cast<std::uint64_t>(kPow10[step]));
  }
  return product;
}

U256 ShiftLeft(const U256& value, int shift) noexcept {
  U256 shifted;
  const int limbShift = shift / 64;
  const int bitShift = shift % 64;
  for (int i = 3; i >= limbShift; --i) {
    std::uint64_t limb = value.limbs[i - limbShift] << bitShift;
    // A shift by whole limbs skips this, since shifting a 64-bit value by 64 is undefined.
    if (bitShift != 0 && i - limbShift > 0) limb |= value.limbs[i - limbShift - 1] >> (64 - bitShift);
    shifted.limbs[i] = limb;
  }
  return shifted;
}

U256 ShiftRight(const U256& value, int shift) noexcept {
  U256 shifted;
  const int limbShift = shift / 64;
  const int bitShift = shift % 64;
  for (int i = 0; i + limbShift < 4; ++i) {
    std::uint64_t limb = value.limbs[i + limbShift] >> bitShift;
    if (bitShift != 0 && i + limbShift + 1 < 4) limb |= value.limbs[i + limbShift + 1] << (64 - bitShift);
    shifted.limbs[i] = limb;
  }
  return shifted;
}

U256 Add(const U256& a, const U256& b) noexcept {
  U256 sum;
  std::uint64_t carry = 0;
  for (int i = 0; i < 4; ++i) {
    const UInt128 term = UInt128{a.limbs[i]} + b.limbs[i] + carry;
    sum.limbs[i] = static_cast<std::uint64_t>(term);
    carry = static_cast<std::uint64_t>(term >> 64);
  }
  return sum;
}

U256 Subtract(const U256& a, const U256& b) noexcept {
  U256 difference;
  std::uint64_t borrow = 0;
  for (int i = 0; i < 4; ++i) {
    const std::uint64_t subtrahend = b.limbs[i] + borrow;
    const bool wrapped = subtrahend < borrow;  // b.limbs[i] was all ones and borrow 1
    difference.limbs[i] = a.limbs[i] - subtrahend;
    // After a wrap the subtrahend is 0 and the limb of a stays as it is, but the borrow must still
    // pass on.
    borrow = (wrapped || a.limbs[i] < subtrahend) ? 1 : 0;
  }
  return difference;
}

// Long division in 64-bit digits for a 64-bit divisor; otherwise in 32-bit
// digits: the running remainder stays below the divisor (at most 2^96), so
// remainder * 2^32 + digit fits 128 bits.
UInt128 DivideInPlace(U256& value, UInt128 divisor) noexcept {
  if (divisor >> 64 == 0) {
    const auto narrow = static_cast<std::uint64_t>(divisor);
    std::uint64_t remainder = 0;
    for (int i = 3; i >= 0; --i) {
      const NarrowQuotient step = DivideNarrow(remainder, value.limbs[i], narrow);
      value.limbs[i] = step.quotient;
      remainder = step.remainder;
    }
    return remainder;
  }
  UInt128 remainder = 0;
  for (int i = 3; i >= 0; --i) {
    std::uint64_t limbQuotient = 0;
    for (int half = 1; half >= 0; --half) {
      const UInt128 current = (remainder << 32) | ((value.limbs[i] >> (32 * half)) & 0xFFFFFFFFu);
      const UInt128 digit = current / divisor;
      remainder = current - digit * divisor;
      limbQuotient |= static_cast<std::uint64_t>(digit) << (32 * half);
    }
    value.limbs[i] = limbQuotient;
  }
  return remainder;
}

// Divides by 10^(n - 1) first and by 10 last, so that the final remainder is the highest dropped
// digit. 12345 with n = 3 leaves 123 and a nonzero rest of 45, then 12 and digit 3. n must be at
// least 1, because the division by 10 is unconditional.
Pow10Quotient DividePow10(U256 value, int n) noexcept {
  bool restNonzero = false;
  for (int remaining = n - 1; remaining > 0; remaining -= kMaxSmallPow10) {
    const int step = remaining < kMaxSmallPow10 ? remaining : kMaxSmallPow10;
    restNonzero |= DivideInPlace(value, kPow10[step]) != 0;
  }
  const auto digit = static_cast<int>(DivideInPlace(value, 10));
  return {value, digit, restNonzero};
}

double ToNearestDouble(UInt128 value, bool belowNonzero, int exponent2) noexcept {
  constexpr int kMantissaBits = 53;
  const int excess = BitLength(value) - kMantissaBits;
  if (excess <= 0) return std::ldexp(static_cast<double>(static_cast<std::uint64_t>(value)), exponent2);
  std::uint64_t mantissa = static_cast<std::uint64_t>(value >> excess);
  const UInt128 rest = value & ((UInt128{1} << excess) - 1);
  const UInt128 half = UInt128{1} << (excess - 1);
  // 2^53 + 1 is a tie: its mantissa 2^52 is even and stays, unless belowNonzero shows that the
  // exact value lies above the half. Rounding up may reach 2^53, which a double still holds
  // exactly.
  if (rest > half || (rest == half && (belowNonzero || (mantissa & 1) != 0))) ++mantissa;
  return std::ldexp(static_cast<double>(mantissa), exponent2 + excess);
}

}  // namespace quorbel::wide
