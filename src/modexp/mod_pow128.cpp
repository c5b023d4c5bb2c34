#include "modexp/mod_pow128.h"

#include <bit>
#include <utility>

#include "modexp/mod_arith64.h"

namespace quorbel {
namespace {

// Residues modulo m * 2^k (m odd, k >= 1) as the pair (form mod m, residue
// mod 2^k), multiplied side by side and joined at the end by the Chinese
// remainder theorem. OddRing is Montgomery64 or Montgomery128.
template <class OddRing>
class SplitEvenModulus {
 public:
  using Word = decltype(std::declval<OddRing>().Modulus());
  struct Value {
    Word oddForm;
    UInt128 lowBits;
  };

  // modulus even and at least 2.
  explicit SplitEvenModulus(UInt128 modulus) noexcept
      : oddPart_(modulus >> TrailingZeros(modulus)),
        oddRing_(static_cast<Word>(oddPart_)),
        lowMask_((static_cast<UInt128>(1) << TrailingZeros(modulus)) - 1) {}

  Value One() const noexcept { return {oddRing_.One(), 1}; }
  // x below the modulus, so that it fits OddRing's word.
  Value From(UInt128 x) const noexcept { return {oddRing_.ToForm(static_cast<Word>(x)), x & lowMask_}; }
  Value Multiply(const Value& a, const Value& b) const noexcept {
    return {oddRing_.Multiply(a.oddForm, b.oddForm), (a.lowBits * b.lowBits) & lowMask_};
  }
  Value Square(const Value& a) const noexcept { return Multiply(a, a); }

  // The one residue below m * 2^k with both parts: r + m t, where
  // t = (low - r) / m mod 2^k, so that r + m t < m * 2^k.
  UInt128 Join(const Value& v) const noexcept {
    const UInt128 r = oddRing_.FromForm(v.oddForm);
    const UInt128 t = ((v.lowBits - r) * InverseModPow2(oddPart_)) & lowMask_;
    return r + oddPart_ * t;
  }

 private:
  static int TrailingZeros(UInt128 x) noexcept {
    return LowWord(x) != 0 ? std::countr_zero(LowWord(x)) : 64 + std::countr_zero(HighWord(x));
  }

  UInt128 oddPart_;
  OddRing oddRing_;
  UInt128 lowMask_;  // 2^k - 1
};

// OddRing's word holds the modulus.
template <class OddRing>
UInt128 ModPowIn(UInt128 base, UInt128 exponent, UInt128 modulus, EventPump& pump) {
  using Word = typename SplitEvenModulus<OddRing>::Word;
  if ((modulus & 1) != 0) {
    const OddRing ring(static_cast<Word>(modulus));
    return ring.FromForm(ring.Power(ring.ToForm(static_cast<Word>(base)), exponent, pump));
  }
  const SplitEvenModulus<OddRing> ring(modulus);
  return ring.Join(SquareAndMultiply(ring, ring.From(base), exponent, pump));
}

}  // namespace

UInt128 ModPow128(UInt128 base, UInt128 exponent, UInt128 modulus, EventPump& pump) {
  if (HighWord(modulus) == 0) return ModPowIn<Montgomery64>(base, exponent, modulus, pump);
  return ModPowIn<Montgomery128>(base, exponent, modulus, pump);
}

}  // namespace quorbel
