#include "engine/coprime_screen.h"

#include "numbers/whole_gcd.h"

namespace quorbel {

void CoprimeScreen::ScreenBatch(UInt128 s, UInt128 n) {
  const bool next = nextStarted_ && n == n_ && s == end_;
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
  if (ring_ && s != 0 && end_ < n) {
    const Montgomery128 ring = *ring_;  // held in registers through the products
    UInt128 product = next ? nextProduct_ : s;
    for (UInt128 k = next ? nextFactor_ : s + 1; k < end_; ++k) product = ring.Multiply(product, k);
    coprime_ = product != 0 && wide::WholeGcd(n, product) == 1;
  }
  StartNextBatch();
}

void CoprimeScreen::StartNextBatch() {
  nextStarted_ = ring_ && end_ + kBatch < n_;
  nextProduct_ = end_;
  nextFactor_ = end_ + 1;
}

}  // namespace quorbel
