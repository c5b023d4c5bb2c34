#include "factorization/n_minus_one_proof.h"

#include <gmp.h>
#include <gtest/gtest.h>

#include "factorization/cheap_split.h"
#include "gmp_numbers.h"
#include "numbers/decimal.h"

namespace quorbel {
namespace {

UInt128 Whole(const char* digits) { return Decimal::FromText(digits).RawCoefficient(); }

TEST(NMinusOneProof, NumbersOfEachShape) {
  const struct {
    const char* n;
    ProofOutcome outcome;
  } cases[] = {
      {"3", ProofOutcome::kPrime},
      {"18446744073709551557", ProofOutcome::kPrime},         // the largest prime below 2^64
      {"4835703278458516698824713", ProofOutcome::kPrime},    // 2^82 + 9
      {"400120693272200623663541597", ProofOutcome::kPrime},  // F^3 >= n > F^2 after rho and the curves
      {"171091716737010262043046179", ProofOutcome::kPrime},  // n - 1 needs the sieve
      {"349112696229311094834393253", ProofOutcome::kPrime},  // a prime of n - 1 above the bound, proven in turn
      // 2 * 536871131^3 + 1: the cube in n - 1 cannot be split.
      {"309485388556213825289882183", ProofOutcome::kUndecided},
      // (6k + 1)(12k + 1)(18k + 1) for k = 13691370: a Carmichael number,
      // a strong probable prime to three of the first thirteen primes.
      {"3326179883301810275229721", ProofOutcome::kComposite},
      {"4835703278458516698824715", ProofOutcome::kComposite},  // 2^82 + 11, divisible by 5
      {"9", ProofOutcome::kComposite},
  };
  for (const auto& c : cases) EXPECT_EQ(ProveByNMinusOne(Whole(c.n)), c.outcome) << c.n;
}

// Random primes from the thirteen bases' bound to 2^96, each with the odd
// number after it, against GMP: every prime proven, no composite called prime.
TEST_F(GmpNumbers, AgreesWithGmpOnRandomNumbersAboveTheThirteenBasesBound) {
  mpz_t low, span;
  mpz_inits(low, span, nullptr);
  SetMpz(low, kThirteenBasesBound);
  mpz_ui_pow_ui(span, 2, 96);
  mpz_sub(span, span, low);
  int primes = 0;
  while (primes < 400) {
    mpz_urandomm(n, state, span);
    mpz_add(n, n, low);
    mpz_nextprime(n, n);
    if (mpz_sizeinbase(n, 2) > 96) continue;
    ++primes;
    EXPECT_EQ(ProveByNMinusOne(FromMpz(n)), ProofOutcome::kPrime) << mpz_get_str(nullptr, 10, n);
    mpz_add_ui(n, n, 2);
    const bool prime = mpz_probab_prime_p(n, 40) != 0;
    EXPECT_EQ(ProveByNMinusOne(FromMpz(n)) == ProofOutcome::kPrime, prime) << mpz_get_str(nullptr, 10, n);
  }
  mpz_clears(low, span, nullptr);
}

}  // namespace
}  // namespace quorbel
