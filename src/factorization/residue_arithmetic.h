#pragma once

#include <bit>
#include <utility>

#include "numbers/whole_numbers.h"

namespace quorbel {

// Small arithmetic on one- and two-word residues that the factoring stages share.

inline int TrailingZeros(UInt128 x) {
  return LowWord(x) != 0 ? std::countr_zero(LowWord(x)) : 64 + std::countr_zero(HighWord(x));
}

// Binary gcd; Gcd(0, b) = b.
inline UInt128 Gcd(UInt128 a, UInt128 b) {
  if (a == 0) return b;
  if (b == 0) return a;
  const int shift = TrailingZeros(a | b);
  a >>= TrailingZeros(a);
  do {
    b >>= TrailingZeros(b);
    if (a > b) std::swap(a, b);
    b -= a;
  } while (b != 0);
  return a << shift;
}

// a + b mod n, for a and b below n. Without branches: which way a sum goes
// is a coin toss, and a mispredicted branch costs more than the masking.
template <class Word>
Word AddMod(Word a, Word b, Word n) {
  const Word sum = a + b;
  const Word over = Word{0} - static_cast<Word>((sum < a) | (sum >= n));
  return sum - (n & over);
}

// a - b mod n, for a and b below n, without branches.
template <class Word>
Word SubtractMod(Word a, Word b, Word n) {
  const Word under = Word{0} - static_cast<Word>(a < b);
  return a - b + (n & under);
}

// a / 2 mod n, for a below an odd n.
template <class Word>
Word HalfMod(Word a, Word n) {
  if ((a & 1) == 0) return a >> 1;
  // (a + n) / 2 without the carry out of the top bit.
  return (a >> 1) + (n >> 1) + 1;
}

// 1 / a mod n for an odd n and a below n with gcd(a, n) = 1, by the binary
// extended Euclidean algorithm: u = x1 a and v = x2 a mod n throughout.
template <class Word>
Word InverseMod(Word a, Word n) {
  Word u = a, v = n, x1 = 1, x2 = 0;
  while (u != 1 && v != 1) {
    for (; (u & 1) == 0; u >>= 1) x1 = HalfMod(x1, n);
    for (; (v & 1) == 0; v >>= 1) x2 = HalfMod(x2, n);
    if (u >= v) {
      u -= v;
      x1 = SubtractMod(x1, x2, n);
    } else {
      v -= u;
      x2 = SubtractMod(x2, x1, n);
    }
  }
  return u == 1 ? x1 : x2;
}

}  // namespace quorbel
