/*
 * Does the exact arithmetic behind the oracle tests: Decimals and doubles become GMP rationals,
 * are rounded or compared there without error, and can turn back into Decimals. Coefficients cross
 * between UInt128 and mpz_class as raw words. Rounded is the core, trying scales from large to
 * small until the coefficient fits below 2^96. RandomDecimals draws its operands from one engine,
 * and CountMismatches passes a single generator through all trials, so each trial continues the
 * sequence where the last one stopped.
 */
#include "gmp_oracle.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace quorbel::oracle {
namespace {

const UInt128 kLimit = UInt128{1} << 96;

// Holds for n up to 38, the last power of ten below 2^128; the draws here go no further than 29.
UInt128 Pow10U128(int n) {
  UInt128 power = 1;
  for (int i = 0; i < n; ++i) power *= 10;
  return power;
}

mpz_class RoundHalfToEven(const mpq_class& value) {
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), value.get_num_mpz_t(), value.get_den_mpz_t());
  const mpq_class rest = value - mpq_class(whole);
  const int againstHalf = cmp(rest, mpq_class(1, 2));
  // The floor leaves a rest from 0 up to 1, so 2.5 sees an even 2 and stays there, while 3.5 sees
  // an odd 3 and becomes 4.
  if (againstHalf > 0 || (againstHalf == 0 && mpz_odd_p(whole.get_mpz_t()))) ++whole;
  return whole;
}

UInt128 ToU128(const mpz_class& value) {
  // mpz_export writes nothing for zero, so the starting value matters. The number must lie below
  // 2^128, as there is room for one 16-byte word.
  UInt128 result = 0;
  mpz_export(&result, nullptr, -1, sizeof result, 0, 0, value.get_mpz_t());
  return result;
}

}  // namespace

mpz_class ToMpz(UInt128 value) {
  mpz_class result;
  mpz_import(result.get_mpz_t(), 1, -1, sizeof value, 0, 0, &value);
  return result;
}

mpq_class Pow10(int n) {
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(n < 0 ? -n : n));
  return n < 0 ? mpq_class(1, power) : mpq_class(power);
}

mpq_class ToRational(const Decimal& value) {
  mpq_class result(ToMpz(value.RawCoefficient()));
  result /= Pow10(value.Scale());
  // Negating yields a GMP expression type, so the conversion gives both branches one type.
  return value.IsNegative() ? mpq_class(-result) : result;
}

mpq_class ToRational(double value) {
  mpq_class result;
  mpq_set_d(result.get_mpq_t(), value);
  return result;
}

std::optional<Decimal> Rounded(const mpq_class& exact, int maxScale) {
  const bool negative = sgn(exact) < 0;
  const mpq_class magnitude = abs(exact);
  // With d digits before the point, scale 30 - d and above cannot fit.
  mpz_class whole;
  mpz_fdiv_q(whole.get_mpz_t(), magnitude.get_num_mpz_t(), magnitude.get_den_mpz_t());
  const int wholeDigits = whole == 0 ? 0 : static_cast<int>(whole.get_str().size());
  for (int scale = std::min({maxScale, Decimal::kMaxScale, 30 - wholeDigits}); scale >= 0; --scale) {
    // Each attempt rounds the exact value afresh, so no rounding is built on another.
    const mpz_class coefficient = RoundHalfToEven(magnitude * Pow10(scale));
    // The limit is tested after rounding, which may carry: 79228162514264337593543950335.5 rounds
    // to the even 2^96 and ends as std::nullopt.
    if (coefficient < ToMpz(kLimit)) return Decimal::FromParts(ToU128(coefficient), scale, negative);
  }
  return std::nullopt;
}

Decimal WithoutTrailingZeros(const Decimal& value) {
  UInt128 coefficient = value.RawCoefficient();
  int scale = value.Scale();
  // 1.500 is 1500 at scale 3 and becomes 15 at scale 1; the zeros of a whole number at scale 0
  // stay.
  while (scale > 0 && coefficient % 10 == 0) {
    coefficient /= 10;
    --scale;
  }
  if (coefficient == 0) scale = 0;
  return Decimal::FromParts(coefficient, scale, value.IsNegative());
}

bool SameDecimal(const Decimal& a, const Decimal& b) {
  return a.IsEmpty() == b.IsEmpty() && a.RawCoefficient() == b.RawCoefficient() && a.Scale() == b.Scale() &&
         a.IsNegative() == b.IsNegative();
}

std::string Describe(const Decimal& value) {
  if (value.IsEmpty()) return "(empty)";
  return value.ToText() + " (scale " + std::to_string(value.Scale()) + ")";
}

bool IsNearestDouble(double candidate, const mpq_class& exact) {
  if (!std::isfinite(candidate)) return false;
  const mpq_class error = abs(ToRational(candidate) - exact);
  for (const double neighbour : {std::nextafter(candidate, -INFINITY), std::nextafter(candidate, INFINITY)}) {
    const int against = cmp(error, abs(ToRational(neighbour) - exact));
    if (against > 0) return false;
    if (against == 0) {
      int exponent = 0;
      // frexp gives a fraction from 0.5 up to 1, and scaling it by 2^53 makes it a whole number
      // whose parity settles the tie.
      const double mantissa = std::ldexp(std::frexp(candidate, &exponent), 53);
      if (std::fmod(mantissa, 2.0) != 0) return false;
    }
  }
  return true;
}

UInt128 RandomDecimals::NextCoefficient() {
  const auto bits = [this] { return UInt128{engine_()}; };
  switch (engine_() % 6) {
    case 0: return engine_() % 1000;
    case 1: return Pow10U128(14) + bits() % (Pow10U128(15) - Pow10U128(14));
    case 2: return Pow10U128(26) + ((bits() << 64) | bits()) % (Pow10U128(27) - Pow10U128(26));
    case 3: return kLimit - 1 - engine_() % 1000;
    case 4: return ((bits() << 64) | bits()) % kLimit;
    default: {
      const int digits = 1 + static_cast<int>(engine_() % 29);
      const UInt128 value = ((bits() << 64) | bits()) % Pow10U128(digits);
      // 10^29 exceeds 2^96, so 29-digit draws need this second reduction.
      return value % kLimit;
    }
  }
}

Decimal RandomDecimals::Next() {
  const auto kind = static_cast<unsigned>(engine_() % 100);
  if (kind == 0) return Decimal();
  if (kind < 3) return Decimal(0);
  const int scale = engine_() % 2 == 0 ? 0 : static_cast<int>(engine_() % 29);
  return Decimal::FromParts(NextCoefficient(), scale, engine_() % 2 == 0);
}

Mismatches CountMismatches(std::uint64_t seed, int trials,
                           const std::function<std::string(RandomDecimals& random, int trial)>& check) {
  RandomDecimals random(seed);
  Mismatches mismatches;
  for (int trial = 0; trial < trials; ++trial) {
    std::string failure = check(random, trial);
    if (!failure.empty() && mismatches.count++ == 0) mismatches.first = std::move(failure);
  }
  return mismatches;
}

int SignOf(std::partial_ordering ordering) {
  if (ordering < 0) return -1;
  if (ordering > 0) return 1;
  // An unordered result fails all three tests and gives 2.
  return ordering == 0 ? 0 : 2;
}

// GMP's cmp promises only a sign, not exactly 1 or -1.
int SignOf(int comparison) { return (comparison > 0) - (comparison < 0); }

Decimal RandomDecimals::NextWhole() { return Decimal::FromParts(NextCoefficient(), 0, false); }

}  // namespace quorbel::oracle
