#include "engine/coprime_screen.h"

#include "numbers/whole_gcd.h"

namespace quorbel {
namespace {

bool IsWholeBelowLimit(const Decimal& value) {
  return !value.IsEmpty() && value.Scale() == 0 && !value.IsNegative() && value.RawCoefficient() < kTenPow28;
}

}  // namespace

bool CoprimeScreen::KnownCoprime(const Decimal& vSqr, const Decimal& N) {
  if (!IsWholeBelowLimit(vSqr) || !IsWholeBelowLimit(N)) return false;
  const UInt128 s = vSqr.RawCoefficient();
  const UInt128 n = N.RawCoefficient();
  if (n != n_) {
    n_ = n;
    ring_.reset();
    if ((n & 1) != 0) ring_.emplace(n);
    first_ = end_ = 0;
  }
  if (s >= first_ && s < end_) return coprime_;
  first_ = s;
  end_ = s + kBatch;
  coprime_ = false;
  // Each candidate of the batch lies from 1 to N - 1, as Multiply needs. The
  // product of their Montgomery forms differs from theirs by a power of
  // 2^128, which shares no factor with an odd N.
  if (!ring_ || s == 0 || end_ >= n) return false;
  UInt128 product = s;
  for (UInt128 k = s + 1; k < end_; ++k) product = ring_->Multiply(product, k);
  coprime_ = product != 0 && wide::WholeGcd(n, product) == 1;
  return coprime_;
}

}  // namespace quorbel
