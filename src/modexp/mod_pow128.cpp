#include "modexp/mod_pow128.h"

namespace quorbel {
namespace {

// Residues modulo m * 2^k (m odd, k >= 1) as the pair (form mod m, residue
// mod 2^k), multiplied side by side and joined at the end by the Chinese
// remainder theorem.
class SplitEvenModulus {
 public:
  struct Value {
    UInt128 odd_form;
    UInt128 low_bits;
  };

  explicit SplitEvenModulus(UInt128 modulus) noexcept
      : odd_part_(OddPart(modulus)), odd_ring_(odd_part_), low_mask_(modulus / odd_part_ - 1) {}

  Value One() const noexcept { return {odd_ring_.One(), 1}; }
  Value From(UInt128 x) const noexcept { return {odd_ring_.ToForm(x), x & low_mask_}; }
  Value Multiply(const Value& a, const Value& b) const noexcept {
    return {odd_ring_.Multiply(a.odd_form, b.odd_form), (a.low_bits * b.low_bits) & low_mask_};
  }
  Value Square(const Value& a) const noexcept { return Multiply(a, a); }

  // The one residue below m * 2^k with both parts: r + m t, where
  // t = (low - r) / m mod 2^k, so that r + m t < m * 2^k.
  UInt128 Join(const Value& v) const noexcept {
    const UInt128 r = odd_ring_.FromForm(v.odd_form);
    const UInt128 t = ((v.low_bits - r) * InverseModPow2(odd_part_)) & low_mask_;
    return r + odd_part_ * t;
  }

 private:
  static UInt128 OddPart(UInt128 x) noexcept {
    while ((x & 1) == 0) x >>= 1;
    return x;
  }

  UInt128 odd_part_;
  Montgomery128 odd_ring_;
  UInt128 low_mask_;  // 2^k - 1
};

}  // namespace

UInt128 ModPow128(UInt128 base, UInt128 exponent, UInt128 modulus, EventPump& pump) {
  if ((modulus & 1) != 0) {
    const Montgomery128 ring(modulus);
    return ring.FromForm(ring.Power(ring.ToForm(base), exponent, pump));
  }
  const SplitEvenModulus ring(modulus);
  return ring.Join(SquareAndMultiply(ring, ring.From(base), exponent, pump));
}

}  // namespace quorbel
