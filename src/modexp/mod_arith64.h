#pragma once

#include <cstdint>

#include "modexp/mod_arith128.h"
#include "modexp/square_and_multiply.h"
#include "pump/event_pump.h"

namespace quorbel {

// Arithmetic modulo an odd modulus n, 1 <= n < 2^64, in Montgomery form with
// one word: a residue x is held as x * 2^64 mod n. The same operations as
// Montgomery128, about three times as fast; ModPow128 takes it for moduli
// that fit in one word.
class Montgomery64 {
 public:
  explicit Montgomery64(std::uint64_t modulus) noexcept
      : modulus_(modulus),
        negInverse_(0 - LowWord(InverseModPow2(modulus))),
        one_((0 - modulus) % modulus),
        formFactor_(FormFactor()) {}

  std::uint64_t Modulus() const noexcept { return modulus_; }
  std::uint64_t One() const noexcept { return one_; }
  // The form of x mod n, for any x below 2^64.
  std::uint64_t ToForm(std::uint64_t x) const noexcept { return Multiply(x, formFactor_); }
  std::uint64_t FromForm(std::uint64_t form) const noexcept { return Multiply(form, 1); }

  // a * b / 2^64 mod n, for a below 2^64 and b below n (or the other way round).
  std::uint64_t Multiply(std::uint64_t a, std::uint64_t b) const noexcept {
    const UInt128 t = static_cast<UInt128>(a) * b;
    const std::uint64_t m = LowWord(t) * negInverse_;
    // The low words of t and m n add up to 0 mod 2^64, with a carry unless both are 0.
    const UInt128 sum =
        static_cast<UInt128>(HighWord(t)) + HighWord(static_cast<UInt128>(m) * modulus_) + (LowWord(t) != 0);
    return static_cast<std::uint64_t>(sum >= modulus_ ? sum - modulus_ : sum);  // sum < 2n
  }
  std::uint64_t Square(std::uint64_t a) const noexcept { return Multiply(a, a); }
  // a + b and a - b mod n for forms a and b below n.
  std::uint64_t Add(std::uint64_t a, std::uint64_t b) const noexcept {
    const std::uint64_t sum = a + b;
    return sum < a || sum >= modulus_ ? sum - modulus_ : sum;
  }
  std::uint64_t Subtract(std::uint64_t a, std::uint64_t b) const noexcept { return a - b + (a < b ? modulus_ : 0); }
  std::uint64_t Power(std::uint64_t base, UInt128 exponent, EventPump& pump) const {
    return SquareAndMultiply(*this, base, exponent, pump);
  }

 private:
  // 2^128 mod n: the form of 2 squared six times (see Montgomery128).
  std::uint64_t FormFactor() const noexcept {
    std::uint64_t form = one_ >= modulus_ - one_ ? one_ - (modulus_ - one_) : one_ + one_;
    for (int i = 0; i < 6; ++i) form = Square(form);
    return form;
  }

  std::uint64_t modulus_;
  std::uint64_t negInverse_;  // -1/n mod 2^64
  std::uint64_t one_;
  std::uint64_t formFactor_;
};

}  // namespace quorbel
