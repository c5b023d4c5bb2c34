#pragma once

// Arithmetic on eight residues modulo one n at once, one in each 64-bit lane
// of the processor's 512-bit vectors, with its 52-bit multiply-add; x86-64
// only. Every function here is compiled for the lanes' instructions and
// inlined into the one function of a file that runs them, only where
// CurveLanesRun().

#include <immintrin.h>

#include <array>
#include <cstdint>

#include "modexp/mod_arith128.h"
#include "numbers/whole_numbers.h"

namespace quorbel::lanes {

inline constexpr int kLanes = 8;

inline constexpr int kLimbBits = 52;
inline constexpr std::uint64_t kLimbMask = (std::uint64_t{1} << kLimbBits) - 1;

using LaneValues = std::array<UInt128, kLanes>;

// Eight residues modulo one n, each x = low + high 2^52 with both limbs
// below 2^52, as a Montgomery form: x 2^104 mod n, or that plus n. (Vectors of the
// unaligned kind, so that a std::vector may hold them.)
struct LaneWord {
  __m512i_u low;
  __m512i_u high;
};

// The vector code is compiled for the lanes' instructions alone, and runs
// only where CurveLanesRun(); the rest of the program stays for any x86-64.
#define QUORBEL_LANES [[gnu::target("avx512f,avx512ifma")]] inline

// x >> bits in each lane. (The unmasked shift trips GCC 12's warning on an
// uninitialized value inside its header.)
QUORBEL_LANES __m512i ShiftDown(__m512i x, unsigned bits) { return _mm512_maskz_srli_epi64(0xFF, x, bits); }

// x - m for x below 2m, unless that borrows, when x.
QUORBEL_LANES LaneWord LessModulusUnlessBelow(LaneWord x, LaneWord m) {
  const __m512i mask = _mm512_set1_epi64(static_cast<long long>(kLimbMask));
  const __m512i low = _mm512_sub_epi64(x.low, m.low);
  const __m512i high = _mm512_sub_epi64(_mm512_sub_epi64(x.high, m.high), ShiftDown(low, 63));
  const __mmask8 below = _mm512_cmplt_epi64_mask(high, _mm512_setzero_si512());
  return {_mm512_mask_blend_epi64(below, _mm512_and_si512(low, mask), x.low),
          _mm512_mask_blend_epi64(below, high, x.high)};
}

// Arithmetic modulo one odd n below 2^100 on eight residues at once, in
// Montgomery form with R = 2^104; the same operations as Montgomery128,
// on forms below 2n: n being below R / 4, a product of two such forms
// comes out below 2n without a last subtraction, and sums and differences
// wrap at 2n.
class LaneRing {
 public:
  QUORBEL_LANES explicit LaneRing(UInt128 n)
      : n_(n),
        modulus_(Broadcast(n)),
        twiceModulus_(Broadcast(2 * n)),
        negInverse_((0 - NewtonInverse(LowWord(n))) & kLimbMask),
        one_(Broadcast((UInt128{1} << 104) % n)),
        rSquared_(Broadcast(RSquared(n))) {}

  UInt128 Modulus() const { return n_; }
  LaneWord One() const { return one_; }

  // a b / R mod n, lane by lane, below 2n.
  QUORBEL_LANES LaneWord Multiply(const LaneWord& a, const LaneWord& b) const {
    const LaneWord &x = a, &y = b, &n = modulus_;
    const __m512i inverse = _mm512_set1_epi64(static_cast<long long>(negInverse_));
    const __m512i zero = _mm512_setzero_si512();
    // t = t0 + t1 2^52 + t2 2^104, each limb a sum of a few 52-bit halves.
    __m512i t0 = zero, t1 = zero, t2 = zero;
    for (const __m512i word : {x.low, x.high}) {
      t0 = _mm512_madd52lo_epu64(t0, word, y.low);
      t1 = _mm512_madd52hi_epu64(t1, word, y.low);
      t1 = _mm512_madd52lo_epu64(t1, word, y.high);
      t2 = _mm512_madd52hi_epu64(t2, word, y.high);
      const __m512i m = _mm512_madd52lo_epu64(zero, t0, inverse);  // clears t0's low 52 bits
      t0 = _mm512_madd52lo_epu64(t0, m, n.low);
      t1 = _mm512_madd52hi_epu64(t1, m, n.low);
      t1 = _mm512_madd52lo_epu64(t1, m, n.high);
      t2 = _mm512_madd52hi_epu64(t2, m, n.high);
      t0 = _mm512_add_epi64(t1, ShiftDown(t0, kLimbBits));
      t1 = t2;
      t2 = zero;
    }
    const __m512i mask = _mm512_set1_epi64(static_cast<long long>(kLimbMask));
    return {_mm512_and_si512(t0, mask), _mm512_add_epi64(t1, ShiftDown(t0, kLimbBits))};
  }
  LaneWord Square(const LaneWord& a) const { return Multiply(a, a); }

  // a + b and a - b mod n, lane by lane, below 2n.
  QUORBEL_LANES LaneWord Add(const LaneWord& a, const LaneWord& b) const {
    const LaneWord &x = a, &y = b;
    const __m512i mask = _mm512_set1_epi64(static_cast<long long>(kLimbMask));
    const __m512i low = _mm512_add_epi64(x.low, y.low);
    const LaneWord sum = {_mm512_and_si512(low, mask),
                          _mm512_add_epi64(_mm512_add_epi64(x.high, y.high), ShiftDown(low, kLimbBits))};
    return LessModulusUnlessBelow(sum, twiceModulus_);
  }
  QUORBEL_LANES LaneWord Subtract(const LaneWord& a, const LaneWord& b) const {
    const LaneWord &x = a, &y = b, &twice = twiceModulus_;
    const __m512i mask = _mm512_set1_epi64(static_cast<long long>(kLimbMask));
    const __m512i low = _mm512_sub_epi64(x.low, y.low);
    const LaneWord difference = {_mm512_and_si512(low, mask),
                                 _mm512_sub_epi64(_mm512_sub_epi64(x.high, y.high), ShiftDown(low, 63))};
    const __mmask8 borrowed = _mm512_cmplt_epi64_mask(difference.high, _mm512_setzero_si512());
    const __m512i lowWrapped = _mm512_add_epi64(difference.low, twice.low);
    const __m512i highWrapped =
        _mm512_add_epi64(_mm512_add_epi64(difference.high, twice.high), ShiftDown(lowWrapped, kLimbBits));
    return {_mm512_mask_blend_epi64(borrowed, difference.low, _mm512_and_si512(lowWrapped, mask)),
            _mm512_mask_blend_epi64(borrowed, difference.high, highWrapped)};
  }

  // The form of x below n in every lane.
  QUORBEL_LANES LaneWord ToForm(UInt128 x) const { return Multiply(Broadcast(x), rSquared_); }
  // The forms of eight residues below n, and the residues of eight forms
  // (up to n, which is 0).
  QUORBEL_LANES LaneWord ToForms(const LaneValues& residues) const { return Multiply(FromValues(residues), rSquared_); }
  QUORBEL_LANES LaneValues FromForms(const LaneWord& forms) const {
    return Values(Multiply(forms, {_mm512_set1_epi64(1), _mm512_setzero_si512()}));
  }
  // The forms as numbers, below 2n, which share their gcd with n with their
  // residues.
  QUORBEL_LANES static LaneValues Values(const LaneWord& w) {
    std::uint64_t low[kLanes], high[kLanes];
    _mm512_storeu_si512(low, w.low);
    _mm512_storeu_si512(high, w.high);
    LaneValues values{};
    for (int lane = 0; lane < kLanes; ++lane) values[lane] = low[lane] | (UInt128{high[lane]} << kLimbBits);
    return values;
  }

 private:
  QUORBEL_LANES static LaneWord FromValues(const LaneValues& values) {
    std::uint64_t low[kLanes], high[kLanes];
    for (int lane = 0; lane < kLanes; ++lane) {
      low[lane] = LowWord(values[lane]) & kLimbMask;
      high[lane] = static_cast<std::uint64_t>(values[lane] >> kLimbBits);
    }
    return {_mm512_loadu_si512(low), _mm512_loadu_si512(high)};
  }
  QUORBEL_LANES static LaneWord Broadcast(UInt128 x) {
    return {_mm512_set1_epi64(static_cast<long long>(LowWord(x) & kLimbMask)),
            _mm512_set1_epi64(static_cast<long long>(x >> kLimbBits))};
  }

  // R^2 = 2^208 mod n, by four shifts of 26 bits from R mod n.
  static UInt128 RSquared(UInt128 n) {
    UInt128 square = (UInt128{1} << 104) % n;
    for (int i = 0; i < 4; ++i) square = (square << 26) % n;
    return square;
  }

  UInt128 n_;
  LaneWord modulus_;
  LaneWord twiceModulus_;
  std::uint64_t negInverse_;  // -1/n mod 2^52
  LaneWord one_;
  LaneWord rSquared_;
};

#undef QUORBEL_LANES

}  // namespace quorbel::lanes
