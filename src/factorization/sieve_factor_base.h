#pragma once

#include <cstdint>
#include <vector>

#include "factorization/sieve_prime_modulus.h"
#include "numbers/whole_numbers.h"

namespace quorbel {

// A prime of the quadratic sieve's factor base, with what the sieve and the
// trial division of its candidates need of it.
struct FactorBasePrime {
  std::uint32_t prime;
  SievePrimeModulus modulus;        // residues mod prime
  std::uint32_t root;               // a square root of kn mod prime
  std::uint8_t logBits;             // log2 of prime, rounded
  std::uint32_t inverse32;          // 1 / prime mod 2^32
  std::uint32_t largestQuotient32;  // (2^32 - 1) / prime
  UInt128 inverse;                  // 1 / prime mod 2^128; its low word is 1 / prime mod 2^64
  UInt128 largestQuotient;          // (2^128 - 1) / prime
  std::uint64_t largestQuotient64;  // (2^64 - 1) / prime
};

// The sieve's factor base for kn: index 0 stands for the sign, 1 for the
// prime 2, and the rest are the odd primes p with kn a square mod p, in
// rising order. k is chosen so that small primes divide values of the
// sieve's polynomials often (Knuth and Schroeppel's measure).
struct FactorBase {
  std::uint32_t multiplier = 1;
  UInt128 kn = 0;
  std::vector<FactorBasePrime> primes;
  // A prime factor of n met while the base was made, which ends the sieve
  // before it starts; 0 when none was met.
  std::uint32_t factorOfN = 0;
};

// The factor base of `size` entries for n, odd and below 2^96.
FactorBase MakeFactorBase(UInt128 n, int size);

// Whether p divides v exactly; v times p.inverse is then the quotient.
inline bool DividesExactly(const FactorBasePrime& p, UInt128 v) { return v * p.inverse <= p.largestQuotient; }

// The same for a one-word v, in one-word products.
inline bool DividesExactly(const FactorBasePrime& p, std::uint64_t v) {
  return v * LowWord(p.inverse) <= p.largestQuotient64;
}

}  // namespace quorbel
