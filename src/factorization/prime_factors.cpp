#include "factorization/prime_factors.h"

#include <pari/pari.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include "factorization/cheap_split.h"
#include "factorization/n_minus_one_proof.h"
#include "factorization/pari_library.h"
#include "numbers/run_error.h"

namespace quorbel {

namespace {

// Below 2^64 PARI's primality test is proven by the BPSW bound.
constexpr UInt128 kFirstUnprovenPrime = UInt128{1} << 64;
// Distinct primes of a number below 2^96: fewer than 2^96's bits.
constexpr int kMostPrimes = 96;

// factorint's flag that leaves out the rho and SQUFOF stages: below 2^96 it
// finds the same primes sooner, and the cheap stage before it has run rho,
// a few elliptic curves and the quadratic sieve, and the n - 1 proof after
// it, so that what reaches it is a prime power or a prime whose n - 1 could
// not be factored far enough. (Flags 9, 11, 13 and 15 return wrong
// factorizations in PARI 2.15.)
constexpr long kWithoutRhoOrSquareForms = 4;

GEN ToPari(UInt128 n) {
  return mkintn(3, static_cast<long>(static_cast<std::uint32_t>(n >> 64)),
                static_cast<long>(static_cast<std::uint32_t>(n >> 32)),
                static_cast<long>(static_cast<std::uint32_t>(n)));
}

UInt128 FromPari(GEN x) {
  const UInt128 high = itou(shifti(x, -64));
  const UInt128 low = itou(remi2n(x, 64));
  return high << 64 | low;
}

struct RawFactors {
  int count = 0;
  UInt128 primes[kMostPrimes];
  int exponents[kMostPrimes];
  bool proven = true;
};

// Plain C inside the error trap: PARI leaves it by longjmp, which must not
// cross a C++ object's lifetime. n is only read after the trap is set, so a
// longjmp cannot leave it stale, whatever -Wclobbered fears of its register.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wclobbered"  // GCC's warning; clang has none
#endif
bool FactorInto(UInt128 n, RawFactors& out, std::string& failure) {
  const pari_sp stackTop = avma;
  volatile bool factored = false;
  pari_CATCH(CATCH_ALL) {
    // The error's name, not its text: making the text takes memory, and an
    // error raised here, outside the trap, would end the process.
    failure = numerr_name(err_get_num(pari_err_last()));
  }
  pari_TRY {
    const GEN matrix = factorint(ToPari(n), kWithoutRhoOrSquareForms);
    const GEN primes = gel(matrix, 1);
    const GEN exponents = gel(matrix, 2);
    const long count = lg(primes) - 1;
    if (count <= kMostPrimes) {
      out.count = static_cast<int>(count);
      for (long k = 1; k <= count; ++k) {
        const GEN prime = gel(primes, k);
        out.primes[k - 1] = FromPari(prime);
        out.exponents[k - 1] = static_cast<int>(itos(gel(exponents, k)));
        if (out.primes[k - 1] >= kFirstUnprovenPrime && !isprime(prime)) out.proven = false;
      }
      factored = true;
    }
  }
  pari_ENDCATCH;
  set_avma(stackTop);
  return factored;
}
#pragma GCC diagnostic pop

[[noreturn]] void Fail(const std::string& why) {
  throw RunError(static_cast<int>(ErrorNumber::kInvalidArgument), "Factorization failed: " + why);
}

// The powers sorted by prime, those of one prime added into one.
std::vector<PrimePower> MergedPowers(std::vector<PrimePower> powers) {
  std::sort(powers.begin(), powers.end(), [](const PrimePower& a, const PrimePower& b) { return a.prime < b.prime; });
  std::vector<PrimePower> merged;
  for (const PrimePower& power : powers) {
    if (!merged.empty() && merged.back().prime == power.prime) {
      merged.back().exponent += power.exponent;
    } else {
      merged.push_back(power);
    }
  }
  return merged;
}

}  // namespace

UInt128 ProductOfPowers(const std::vector<PrimePower>& powers, UInt128 limit) {
  UInt128 product = 1;
  for (const PrimePower& power : powers) {
    for (int k = 0; k < power.exponent; ++k) {
      if (power.prime < 2 || product > limit / power.prime) return 0;
      product *= power.prime;
    }
  }
  return product;
}

bool FactoringLibraryFailed() { return PariStartFailed(); }

std::vector<PrimePower> PrimeFactors(UInt128 n) {
  if (n == 0 || n > kLargestCoefficient) Fail("out of range");
  if (n == 1) return {};
  const CheapSplit split = SplitCheaply(n);
  std::vector<PrimePower> powers;
  for (const UInt128 prime : split.primes) powers.push_back({prime, 1});
  for (const UInt128 part : split.rest) {
    // A part the cheap stage leaves whole is nearly always a prime, which
    // its own n - 1 proof settles; PARI starts only for what that leaves.
    if (ProveByNMinusOne(part) == ProofOutcome::kPrime) {
      powers.push_back({part, 1});
      continue;
    }
    if (!PariReadyOnThisThread()) Fail("the factoring library failed to start");
    RawFactors raw;
    std::string failure;
    if (!FactorInto(part, raw, failure)) Fail(failure.empty() ? "too many primes" : failure);
    if (!raw.proven) Fail("a factor is not proven prime");
    for (int k = 0; k < raw.count; ++k) powers.push_back({raw.primes[k], raw.exponents[k]});
  }
  powers = MergedPowers(std::move(powers));
  if (ProductOfPowers(powers, n) != n) Fail("the factors do not multiply back");
  return powers;
}

}  // namespace quorbel
