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

// Whether Montgomery128 multiplies, adds and subtracts in x86-64 assembly.
#if defined(__x86_64__)
inline constexpr bool kRingInAssembly = true;
#else
inline constexpr bool kRingInAssembly = false;
#endif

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
// Keeping n below 2^127 keeps every sum of the reduction inside three words.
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
  UInt128 Multiply(UInt128 a, UInt128 b) const noexcept { return MultiplyBy<kRingInAssembly>(a, b); }
  // The same product in plain C++, which Multiply is where the x86-64
  // assembly is not; callable everywhere, so that tests compare the two.
  UInt128 PortableMultiply(UInt128 a, UInt128 b) const noexcept { return MultiplyBy<false>(a, b); }
  UInt128 Square(UInt128 a) const noexcept { return Multiply(a, a); }
  // a + b and a - b mod n for forms a and b below n, without branches. The
  // sum never carries out of two words, n being below 2^127.
  UInt128 Add(UInt128 a, UInt128 b) const noexcept {
    const UInt128 sum = a + b;
    return LessModulusUnlessBelow<kRingInAssembly>(LowWord(sum), HighWord(sum));
  }
  UInt128 Subtract(UInt128 a, UInt128 b) const noexcept {
#if defined(__x86_64__)
    std::uint64_t low = LowWord(a), high = HighWord(a), mask = 0, lowN = LowWord(modulus_), highN = HighWord(modulus_);
    asm("subq %[b0], %[low]\n\t"
        "sbbq %[b1], %[high]\n\t"
        "sbbq %[mask], %[mask]\n\t"
        "andq %[mask], %[lowN]\n\t"
        "andq %[mask], %[highN]\n\t"
        "addq %[lowN], %[low]\n\t"
        "adcq %[highN], %[high]"
        : [low] "+&r"(low), [high] "+&r"(high), [mask] "=&r"(mask), [lowN] "+&r"(lowN), [highN] "+&r"(highN)
        : [b0] "rm"(LowWord(b)), [b1] "rm"(HighWord(b))
        : "cc");
    return (static_cast<UInt128>(high) << 64) | low;
#else
    return a - b + (a < b ? modulus_ : 0);
#endif
  }
  // The form of base^exponent for a form base; the pump gets one turn per
  // squaring, none for the exponents 0 and 1 (see SquareAndMultiply).
  UInt128 Power(UInt128 base, UInt128 exponent, EventPump& pump) const {
    return SquareAndMultiply(*this, base, exponent, pump);
  }

 private:
  // Word by word over a: add a_i b to the running sum t, then m n for the
  // m that clears t's low word, and drop that word. t stays below 2^129
  // (below 2^128 when b < n), and below 2n after both words.
  template <bool kAssembly>
  UInt128 MultiplyBy(UInt128 a, UInt128 b) const noexcept {
    RunningSum t{};
    AddWordTimes<kAssembly>(t, LowWord(a), b);
    AddWordTimes<kAssembly>(t, HighWord(a), b);
    return LessModulusUnlessBelow<kAssembly>(t.low, t.middle);
  }

  // Three words, the lowest first.
  struct RunningSum {
    std::uint64_t low, middle, high;
  };

  // t = (t + word b + m n) / 2^64, m = -t' / n mod 2^64 for t' = t + word b.
  template <bool kAssembly>
  void AddWordTimes(RunningSum& t, std::uint64_t word, UInt128 b) const noexcept {
    const std::uint64_t b0 = LowWord(b), b1 = HighWord(b), n0 = LowWord(modulus_), n1 = HighWord(modulus_);
#if defined(__x86_64__)
    if constexpr (kAssembly) {
      // GCC spills the two-word sums of the C++ below to the stack; this is
      // the same sequence in registers, about half the instructions.
      std::uint64_t carry, m;
      asm("movq %[word], %%rax\n\t"
          "mulq %[b0]\n\t"
          "addq %%rax, %[t0]\n\t"
          "adcq $0, %%rdx\n\t"
          "movq %%rdx, %[carry]\n\t"
          "movq %[word], %%rax\n\t"
          "mulq %[b1]\n\t"
          "addq %[carry], %%rax\n\t"
          "adcq $0, %%rdx\n\t"
          "addq %%rax, %[t1]\n\t"
          "adcq %%rdx, %[t2]\n\t"
          "movq %[t0], %[m]\n\t"
          "imulq %[inv], %[m]\n\t"
          "movq %[m], %%rax\n\t"
          "mulq %[n0]\n\t"
          "addq %%rax, %[t0]\n\t"
          "adcq $0, %%rdx\n\t"
          "movq %%rdx, %[carry]\n\t"
          "movq %[m], %%rax\n\t"
          "mulq %[n1]\n\t"
          "addq %[carry], %%rax\n\t"
          "adcq $0, %%rdx\n\t"
          "addq %%rax, %[t1]\n\t"
          "adcq %%rdx, %[t2]\n\t"
          "movl $0, %k[t0]\n\t"
          "adcq $0, %[t0]"
          : [t0] "+&r"(t.low), [t1] "+&r"(t.middle), [t2] "+&r"(t.high), [carry] "=&r"(carry), [m] "=&r"(m)
          : [word] "rm"(word), [b0] "rm"(b0), [b1] "rm"(b1), [n0] "rm"(n0), [n1] "rm"(n1), [inv] "rm"(negInverse_)
          : "rax", "rdx", "cc");
      // The words moved down by one: t0 held the carry out of the top.
      t = {t.middle, t.high, t.low};
      return;
    }
#endif
    UInt128 sum = static_cast<UInt128>(word) * b0 + t.low;
    const std::uint64_t low = LowWord(sum);
    sum = static_cast<UInt128>(word) * b1 + t.middle + HighWord(sum);
    const std::uint64_t middle = LowWord(sum);
    UInt128 high = static_cast<UInt128>(t.high) + HighWord(sum);
    const std::uint64_t m = low * negInverse_;
    sum = static_cast<UInt128>(m) * n0 + low;  // low word 0
    sum = static_cast<UInt128>(m) * n1 + middle + HighWord(sum);
    high += HighWord(sum);
    t = {LowWord(sum), LowWord(high), HighWord(high)};
  }

  // x - n for x = high low below 2n, unless that borrows, when x. Without a
  // branch on x86-64, since which way it goes is a coin toss.
  template <bool kAssembly>
  UInt128 LessModulusUnlessBelow(std::uint64_t low, std::uint64_t high) const noexcept {
#if defined(__x86_64__)
    if constexpr (kAssembly) {
      std::uint64_t lowLess = low, highLess = high;
      asm("subq %[n0], %[lowLess]\n\t"
          "sbbq %[n1], %[highLess]\n\t"
          "cmovncq %[lowLess], %[low]\n\t"
          "cmovncq %[highLess], %[high]"
          : [low] "+&r"(low), [high] "+&r"(high), [lowLess] "+&r"(lowLess), [highLess] "+&r"(highLess)
          : [n0] "rm"(LowWord(modulus_)), [n1] "rm"(HighWord(modulus_))
          : "cc");
      return (static_cast<UInt128>(high) << 64) | low;
    }
#endif
    const UInt128 x = (static_cast<UInt128>(high) << 64) | low;
    return x >= modulus_ ? x - modulus_ : x;
  }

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
