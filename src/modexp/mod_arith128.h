#pragma once

#include <cstdint>

#include "modexp/event_pump.h"
#include "modexp/square_and_multiply.h"

namespace quorbel {

using UInt128 = unsigned __int128;

constexpr std::uint64_t LowWord(UInt128 x) noexcept { return static_cast<std::uint64_t>(x); }
constexpr std::uint64_t HighWord(UInt128 x) noexcept { return static_cast<std::uint64_t>(x >> 64); }

// The inverse of an odd number modulo 2^128, by Newton's iteration: each step
// doubles the number of correct low bits, starting from 3 (odd * odd = 1 mod 8).
constexpr UInt128 InverseModPow2(UInt128 odd) noexcept {
  UInt128 inverse = odd;
  for (int correct_bits = 3; correct_bits < 128; correct_bits *= 2) inverse *= 2 - odd * inverse;
  return inverse;
}

// Arithmetic modulo an odd modulus n, 1 <= n < 2^128, in Montgomery form: a
// residue x is held as its form x * 2^128 mod n, so that multiplying needs no
// division. Multiply, Square and Power take and give forms below n; ToForm
// makes one, FromForm reads the residue back. Forms of equal residues are
// equal, so forms may be compared directly: One() is the form of 1 and
// ToForm(n - 1) the form of n - 1.
//
// A stepping of powers a^(k d) mod n = (a^d)^k mod n, one multiplication a step:
//
//   const Montgomery128 ring(n);
//   const UInt128 step = ring.Power(ring.ToForm(a), d, pump);  // a^d
//   UInt128 power = step;                                      // k = 1
//   for (...) { ...; power = ring.Multiply(power, step); }      // k + 1
//
// The object is a small value, cheap to build: one division, a Newton
// inverse and seven squarings.
class Montgomery128 {
 public:
  explicit Montgomery128(UInt128 modulus) noexcept
      : modulus_(modulus),
        neg_inverse_(0 - LowWord(InverseModPow2(modulus))),
        one_((0 - modulus) % modulus),
        form_factor_(FormFactor()) {}

  UInt128 Modulus() const noexcept { return modulus_; }
  // The form of 1, which is 2^128 mod n.
  UInt128 One() const noexcept { return one_; }
  // The form of x mod n, for any x below 2^128.
  UInt128 ToForm(UInt128 x) const noexcept { return Multiply(x, form_factor_); }
  // The residue, below n, of a form.
  UInt128 FromForm(UInt128 form) const noexcept { return Multiply(form, 1); }

  // The form of the product of the residues of two forms a and b; a may be any
  // value below 2^128 when b is below n, and the other way round.
  UInt128 Multiply(UInt128 a, UInt128 b) const noexcept {
    Words t{};
    AddProduct(t, a, LowWord(b));
    ShiftReduce(t);
    AddProduct(t, a, HighWord(b));
    ShiftReduce(t);
    // t < 2n: at most one subtraction, wrapping past 2^128 when t.w2 is set.
    const UInt128 value = (static_cast<UInt128>(t.w1) << 64) | t.w0;
    return (t.w2 != 0 || value >= modulus_) ? value - modulus_ : value;
  }
  UInt128 Square(UInt128 a) const noexcept { return Multiply(a, a); }
  // The form of base^exponent for a form base; the pump gets one turn per
  // squaring, none for the exponents 0 and 1 (see SquareAndMultiply).
  UInt128 Power(UInt128 base, UInt128 exponent, EventPump& pump) const {
    return SquareAndMultiply(*this, base, exponent, pump);
  }

 private:
  // A 256-bit accumulator; w3 holds the carry out of the three low words.
  struct Words {
    std::uint64_t w0, w1, w2, w3;
  };

  // t += a * word.
  static void AddProduct(Words& t, UInt128 a, std::uint64_t word) noexcept {
    UInt128 c = static_cast<UInt128>(LowWord(a)) * word + t.w0;
    t.w0 = LowWord(c);
    c = static_cast<UInt128>(HighWord(a)) * word + t.w1 + HighWord(c);
    t.w1 = LowWord(c);
    c = static_cast<UInt128>(t.w2) + HighWord(c);
    t.w2 = LowWord(c);
    t.w3 = HighWord(c);
  }

  // t := (t + m n) / 2^64, with m chosen so that the low word of the sum is 0.
  void ShiftReduce(Words& t) const noexcept {
    const std::uint64_t m = t.w0 * neg_inverse_;
    UInt128 c = static_cast<UInt128>(m) * LowWord(modulus_) + t.w0;
    c = static_cast<UInt128>(m) * HighWord(modulus_) + t.w1 + HighWord(c);
    t.w0 = LowWord(c);
    c = static_cast<UInt128>(t.w2) + HighWord(c);
    t.w1 = LowWord(c);
    t.w2 = t.w3 + HighWord(c);
    t.w3 = 0;
  }

  // 2^256 mod n, the factor that ToForm multiplies by: start from the form
  // of 2, that is 2^129 mod n, and square it seven times, since squaring the
  // form of 2^j gives the form of 2^(2j).
  UInt128 FormFactor() const noexcept {
    UInt128 form = one_ >= modulus_ - one_ ? one_ - (modulus_ - one_) : one_ + one_;
    for (int i = 0; i < 7; ++i) form = Square(form);
    return form;
  }

  UInt128 modulus_;
  std::uint64_t neg_inverse_;  // -1/n mod 2^64
  UInt128 one_;
  UInt128 form_factor_;
};

}  // namespace quorbel
