#pragma once

#include <gmpxx.h>

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "numbers/decimal.h"

// GMP as the exact oracle for Decimal: exact values, the rounding the
// arithmetic must apply, and random operands across the whole range.
namespace quorbel::oracle {

mpz_class ToMpz(UInt128 value);
// The exact value of a Decimal; the empty value is 0.
mpq_class ToRational(const Decimal& value);
mpq_class ToRational(double value);
mpq_class Pow10(int n);  // 10^n, also for negative n

// The Decimal an exact value must become: rounded half to even at the largest
// scale no greater than max_scale and 28 whose coefficient fits 96 bits;
// std::nullopt when even scale 0 does not fit (overflow).
std::optional<Decimal> Rounded(const mpq_class& exact, int maxScale);
// The same value at the smallest scale that holds it.
Decimal WithoutTrailingZeros(const Decimal& value);

// Whether two Decimals are the same: coefficient, scale, sign and emptiness.
bool SameDecimal(const Decimal& a, const Decimal& b);
std::string Describe(const Decimal& value);  // text with its scale, for failure messages

// Whether a Double is the correctly rounded (half to even) value of exact.
bool IsNearestDouble(double candidate, const mpq_class& exact);

// Random Decimals from every part of the range: tiny, 15-digit, 27-digit,
// near 2^96 - 1, any 96 bits, any digit count; with and without a scale,
// either sign, with some zeros and empty values.
class RandomDecimals {
 public:
  explicit RandomDecimals(std::uint64_t seed) : engine_(seed) {}
  Decimal Next();
  Decimal NextWhole();  // scale 0, non-negative
  UInt128 NextCoefficient();
  std::mt19937_64& Engine() { return engine_; }

 private:
  std::mt19937_64 engine_;
};

// The random draws an oracle test makes of each operation.
inline constexpr int kOperations = 100000;

// How many random draws broke a property, and a description of the first.
struct Mismatches {
  int count = 0;
  std::string first;
};
// Runs check on `trials` draws from one seeded generator; check returns an
// empty text when the property holds and a description when it does not.
Mismatches CountMismatches(std::uint64_t seed, int trials,
                           const std::function<std::string(RandomDecimals& random, int trial)>& check);

// -1, 0 or 1 for an ordering (2 when unordered) or for a GMP comparison.
int SignOf(std::partial_ordering ordering);
int SignOf(int comparison);

}  // namespace quorbel::oracle
