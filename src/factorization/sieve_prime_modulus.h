#pragma once

#include <cstdint>

#include "numbers/whole_numbers.h"

namespace quorbel {

// Residues mod an odd prime below 2^15 without a division: a value below
// 2^52 times a floating-point reciprocal gives its quotient to within one,
// and wider values are first folded below 2^48 by 2^32 mod p. Costs less
// than a hardware division, which the sieve would make for every prime of
// every polynomial.
class SievePrimeModulus {
 public:
  explicit SievePrimeModulus(std::uint32_t p)
      : p_(p),
        reciprocal_(1.0 / p),
        scaledInverse_(~std::uint64_t{0} / p + 1),
        word32_((std::uint64_t{1} << 32) % p),
        word64_(word32_ * word32_ % p) {}

  std::uint32_t Prime() const { return static_cast<std::uint32_t>(p_); }

  // (2^64 - 1) / p, and x / p for x below 2^32 by Lemire's quotient.
  std::uint64_t WordQuotient() const { return scaledInverse_ - 1; }
  std::uint32_t Quotient(std::uint32_t x) const {
    return static_cast<std::uint32_t>(HighWord(UInt128{scaledInverse_} * x));
  }

  // x mod p for x below 2^52.
  std::uint32_t Reduce(std::uint64_t x) const {
    const auto quotient = static_cast<std::int64_t>(static_cast<double>(x) * reciprocal_);
    std::int64_t rest = static_cast<std::int64_t>(x) - quotient * p_;
    if (rest < 0) rest += p_;
    if (rest >= p_) rest -= p_;
    return static_cast<std::uint32_t>(rest);
  }

  std::uint32_t Remainder(std::uint64_t x) const { return Reduce((x >> 32) * word32_ + (x & 0xFFFFFFFFU)); }

  std::uint32_t Remainder(UInt128 x) const {
    return Reduce(std::uint64_t{Remainder(HighWord(x))} * word64_ + Remainder(LowWord(x)));
  }

  // a b mod p for a b below 2^32, exactly, by Lemire's remainder: the low
  // word of a b times 2^64 / p holds the fraction (a b mod p) / p.
  std::uint32_t Multiply(std::uint32_t a, std::uint32_t b) const {
    const std::uint64_t fraction = (std::uint64_t{a} * b) * scaledInverse_;
    return static_cast<std::uint32_t>(HighWord(UInt128{fraction} * static_cast<std::uint64_t>(p_)));
  }

  std::uint32_t Power(std::uint32_t base, std::uint32_t exponent) const {
    std::uint32_t result = 1;
    std::uint32_t power = base;
    for (; exponent != 0; exponent >>= 1, power = Multiply(power, power)) {
      if ((exponent & 1) != 0) result = Multiply(result, power);
    }
    return result;
  }
  // 1 / a mod p for a not divisible by p, as a^(p - 2): its products run
  // in parallel for many primes, where a Euclidean algorithm's divisions
  // would wait on each other.
  std::uint32_t Inverse(std::uint32_t a) const { return Power(a, Prime() - 2); }

 private:
  std::int64_t p_;
  double reciprocal_;
  std::uint64_t scaledInverse_;  // 2^64 / p, rounded up
  std::uint64_t word32_;         // 2^32 mod p
  std::uint64_t word64_;         // 2^64 mod p
};

}  // namespace quorbel
