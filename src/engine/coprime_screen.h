#pragma once

#include <optional>

#include "modexp/mod_arith128.h"
#include "numbers/decimal.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// Which of the walk's candidates share no factor with N, known a batch at a
// time: gcd(vSqr, |N - vSqr|) = gcd(vSqr, N), and one gcd of the product of
// kBatch consecutive candidates mod N is 1 exactly when each of theirs is.
// A batch whose product shares a factor with N is screened no further, so
// that each of its candidates takes its own gcd.
class CoprimeScreen {
 public:
  static constexpr int kBatch = 64;

  // True when gcd(vSqr, N) = 1 is known, for whole vSqr and N below 10^28;
  // false when it is not (a common factor, or values the screen does not
  // take: N even, vSqr within a batch of N or beyond it, fractions). A
  // candidate of the current batch is answered in line.
  bool KnownCoprime(const Decimal& vSqr, const Decimal& N) {
    if (!IsWholeBelowLimit(vSqr) || !IsWholeBelowLimit(N)) return false;
    return BatchOf(vSqr.RawCoefficient(), N.RawCoefficient()).coprime;
  }

  // The batch that answers for the candidates from s up to its end.
  struct Batch {
    UInt128 end;
    bool coprime;  // every candidate in it is known coprime with n
  };
  // The batch of the whole candidate s for the whole n, both below 10^28:
  // the current one when it holds s, else a new one from s.
  Batch BatchOf(UInt128 s, UInt128 n) {
    if (n != n_ || s < first_ || s >= end_) ScreenBatch(s, n);
    return {end_, coprime_};
  }

  // Multiplies one more candidate into the product of the batch that follows
  // the current one, so that a walk which asks for it next finds its product
  // made, or nearly, while each multiplication waited on the one before in
  // the time of a candidate's other steps. The verdicts stay the same.
  void PrepareNextBatch() {
    if (nextStarted_ && nextFactor_ < end_ + kBatch) nextProduct_ = ring_->Multiply(nextProduct_, nextFactor_++);
  }

 private:
  static bool IsWholeBelowLimit(const Decimal& value) {
    return !value.IsEmpty() && value.Scale() == 0 && !value.IsNegative() && value.RawCoefficient() < kTenPow28;
  }
  // Starts the batch of kBatch candidates from s, for n, from the product
  // made for it when it is the next batch.
  void ScreenBatch(UInt128 s, UInt128 n);
  // Starts making the product of the batch after the current one.
  void StartNextBatch();

  UInt128 n_ = 0;
  std::optional<Montgomery128> ring_;  // for n_, when it is odd
  UInt128 first_ = 0;                  // the current batch: [first_, end_)
  UInt128 end_ = 0;
  bool coprime_ = false;  // whether every candidate of the batch is coprime with n_
  // When the next batch is to be screened: the product of its candidates
  // from end_ up to nextFactor_ (not included).
  bool nextStarted_ = false;
  UInt128 nextProduct_ = 0;
  UInt128 nextFactor_ = 0;
};

}  // namespace quorbel
