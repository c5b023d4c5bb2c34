#include "engine/coprime_screen.h"

#include "numbers/whole_gcd.h"

namespace quorbel {

void CoprimeScreen::ScreenBatch(UInt128 s, UInt128 n) {
  if (n != n_) {
    n_ = n;
    ring_.reset();
    if ((n & 1) != 0) ring_.emplace(n);
  }
  first_ = s;
  end_ = s + kBatch;
  coprime_ = false;
  // Each candidate of the batch lies from 1 to N - 1, as Multiply needs. The
  // product of their Montgomery forms differs from theirs by a power of
  // 2^128, which shares no factor with an odd N.
  if (!ring_ || s == 0 || end_ >= n) return;
  const Montgomery128 ring = *ring_;  // held in registers through the products
  UInt128 product = s;
  for (UInt128 k = s + 1; k < end_; ++k) product = ring.Multiply(product, k);
  coprime_ = product != 0 && wide::WholeGcd(n, product) == 1;
}

}  // namespace quorbel
