#pragma once

#include "factorization/residue_arithmetic.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// Pollard-Brent rho on x -> x^2 + c, one sequence at a time, in the forms of
// a ring that offers One(), Modulus(), Square and Multiply.

inline constexpr long kRhoBatch = 128;  // steps whose differences share one gcd

// The first gcd(|x - y|, n) other than 1 from the step after saved on, where
// the product of the differences of a batch from saved on showed that one is.
template <class Ring, class Word>
UInt128 RhoStepsOneByOne(const Ring& ring, Word c, Word x, Word saved) {
  const Word n = ring.Modulus();
  UInt128 divisor = 1;
  do {
    saved = AddMod(ring.Square(saved), c, n);
    divisor = Gcd(x > saved ? x - saved : saved - x, n);
  } while (divisor == 1);
  return divisor;
}

// The sequence for c from x = 2 over at most budget steps, which it takes off
// budget: a divisor 1 < d < n, n when it meets every prime of n at once, or
// 1 when it meets none. The differences of a batch are multiplied together
// and their gcd with n taken once.
template <class Ring, class Word>
UInt128 BrentSequence(const Ring& ring, Word c, long& budget) {
  const Word n = ring.Modulus();
  auto step = [&](Word v) { return AddMod(ring.Square(v), c, n); };
  Word y = AddMod(ring.One(), ring.One(), n);
  Word x = y, saved = y, product = ring.One();
  UInt128 divisor = 1;
  for (long length = 1; divisor == 1 && budget > 0; length *= 2) {
    x = y;
    for (long i = 0; i < length; ++i) y = step(y);
    budget -= length;
    for (long done = 0; done < length && divisor == 1 && budget > 0; done += kRhoBatch) {
      saved = y;
      const long batch = length - done < kRhoBatch ? length - done : kRhoBatch;
      for (long i = 0; i < batch; ++i) {
        y = step(y);
        product = ring.Multiply(product, x > y ? x - y : y - x);
      }
      budget -= batch;
      divisor = Gcd(product, n);
    }
  }
  // The batch overshot: step again one at a time from its start.
  if (divisor == n) divisor = RhoStepsOneByOne(ring, c, x, saved);
  return divisor;
}

// A divisor 1 < d < n from the sequences for c = 1, 2, ... over budget steps
// in all, or 0.
template <class Ring>
UInt128 BrentRho(const Ring& ring, long budget) {
  using Word = decltype(ring.One());
  for (Word c = ring.One(); budget > 0; c = AddMod(c, ring.One(), ring.Modulus())) {
    const UInt128 divisor = BrentSequence(ring, c, budget);
    if (divisor != 1 && divisor != ring.Modulus()) return divisor;
  }
  return 0;
}

}  // namespace quorbel
