#pragma once

#include <bit>
#include <cstdint>

#include "modexp/square_and_multiply.h"
#include "numbers/whole_numbers.h"
#include "pump/event_pump.h"

namespace quorbel {

// The inverse of an odd number modulo 2^(bits of Word), by Newton's
// iteration: each step doubles the number of correct low bits, starting from
// 5, since odd * ((3 odd) xor 2) = 1 mod 32.
template <class Word>
constexpr Word NewtonInverse(Word odd) noexcept {
  Word inverse = (3 * odd) ^ 2;
  for (int correctBits = 5; correctBits < 8 * static_cast<int>(sizeof(Word)); correctBits *= 2) {
    inverse *= 2 - odd * inverse;
  }
  return inverse;
}

// The inverse of an odd number modulo 2^128.
constexpr UInt128 InverseModPow2(UInt128 odd) noexcept { return NewtonInverse(odd); }

// Arithmetic modulo an odd modulus n, 1 <= n < 2^127, in Montgomery form: a
// residue x is held as its form x * 2^128 mod n, so that multiplying needs no
// division. Multiply, Square and Power take and give forms below n; ToForm
// makes one, FromForm reads the residue back. Forms of equal residues are
// equal, so forms may be compared directly: One() is the form of 1 and
// Modulus() - One() the form of n - 1.
//
// A stepping of powers a^(k d) mod n = (a^d)^k mod n, one multiplication a step:
//
//   const Montgomery128 ring(n);
//   const UInt128 step = ring.Power(ring.ToForm(a), d, pump);  // a^d
//   UInt128 power = step;                                      // k = 1
//   for (...) { ...; power = ring.Multiply(power, step); }      // k + 1
//
// The object is a small value, cheap to build: two divisions, a one-word
// Newton inverse and up to seven squarings (two for moduli below 2^96).
// Keeping n below 2^127 keeps every sum of the reduction inside four words.
class Montgomery128 {
 public:
  explicit Montgomery128(UInt128 modulus) noexcept
      : modulus_(modulus),
        negInverse_(0 - NewtonInverse(LowWord(modulus))),
        one_((0 - modulus) % modulus),
        formFactor_(FormFactor()) {}

  UInt128 Modulus() const noexcept { return modulus_; }
  // The form of 1, which is 2^128 mod n.
  UInt128 One() const noexcept { return one_; }
  // The form of x mod n, for any x below 2^128.
  UInt128 ToForm(UInt128 x) const noexcept { return Multiply(x, formFactor_); }
  // The residue, below n, of a form.
  UInt128 FromForm(UInt128 form) const noexcept { return Multiply(form, 1); }

  // a * b / 2^128 mod n: the form of the product of the residues of two forms.
  // a may be any value below 2^128 when b is below n, and the other way round.
  UInt128 Multiply(UInt128 a, UInt128 b) const noexcept {
    // The four-word product t3 t2 t1 t0, with t3 t2 as one number.
    const UInt128 low = static_cast<UInt128>(LowWord(a)) * LowWord(b);
    const UInt128 cross1 = static_cast<UInt128>(LowWord(a)) * HighWord(b);
    const UInt128 cross2 = static_cast<UInt128>(HighWord(a)) * LowWord(b);
    const UInt128 middle = static_cast<UInt128>(HighWord(low)) + LowWord(cross1) + LowWord(cross2);
    const std::uint64_t t0 = LowWord(low);
    std::uint64_t t1 = LowWord(middle);
    UInt128 high =
        static_cast<UInt128>(HighWord(a)) * HighWord(b) + HighWord(cross1) + HighWord(cross2) + HighWord(middle);
    // Add m n for m chosen so that the low word vanishes, one word at a time.
    const std::uint64_t m0 = t0 * negInverse_;
    UInt128 c = static_cast<UInt128>(m0) * LowWord(modulus_) + t0;
    c = static_cast<UInt128>(m0) * HighWord(modulus_) + t1 + HighWord(c);
    t1 = LowWord(c);
    high += HighWord(c);
    const std::uint64_t m1 = t1 * negInverse_;
    c = static_cast<UInt128>(m1) * LowWord(modulus_) + t1;
    high += static_cast<UInt128>(m1) * HighWord(modulus_) + HighWord(c);
    // high < 2n: at most one subtraction.
    return high >= modulus_ ? high - modulus_ : high;
  }
  UInt128 Square(UInt128 a) const noexcept { return Multiply(a, a); }
  // The form of base^exponent for a form base; the pump gets one turn per
  // squaring, none for the exponents 0 and 1 (see SquareAndMultiply).
  UInt128 Power(UInt128 base, UInt128 exponent, EventPump& pump) const {
    return SquareAndMultiply(*this, base, exponent, pump);
  }

 private:
  // 2^256 mod n, the factor that ToForm multiplies by. The form of 2^j is
  // 2^(128 + j) mod n, one_ shifted by j and reduced, for a shift j that
  // keeps it inside two words; squaring the form of 2^j gives the form of
  // 2^(2j), so j is a power of two and the squarings double it up to 128.
  UInt128 FormFactor() const noexcept {
    int shift = static_cast<int>(std::bit_floor(static_cast<unsigned>(128 - BitLength(modulus_))));
    UInt128 form = (one_ << shift) % modulus_;
    for (; shift < 128; shift *= 2) form = Square(form);
    return form;
  }

  UInt128 modulus_;
  std::uint64_t negInverse_;  // -1/n mod 2^64
  UInt128 one_;
  UInt128 formFactor_;
};

}  // namespace quorbel
