// PrimeFactors beside GMP on many mixed numbers, a long run outside the test
// suite: random numbers of every size, balanced semiprimes, a 30-bit prime
// times a 57-60-bit one, three primes, prime powers, primes, smooth numbers
// times a prime, and products of two consecutive primes, in turn. Each
// factorization must be increasing, of primes by GMP's test, and multiply
// back to its number; prints every number where it is not (or where
// PrimeFactors fails) and the counts, exit status 1 when there is one.
//   prime_factors_differential [numbers [seed [threads]]]
#include <gmp.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "factorization/pari_library.h"
#include "factorization/prime_factors.h"
#include "numbers/decimal.h"
#include "numbers/run_error.h"

namespace quorbel {
namespace {

constexpr int kKinds = 8;

UInt128 FromMpz(const mpz_t n) {
  std::uint64_t words[2] = {0, 0};
  mpz_export(words, nullptr, -1, sizeof words[0], 0, 0, n);
  return UInt128{words[1]} << 64 | words[0];
}

void SetMpz(mpz_t out, UInt128 n) {
  const std::uint64_t words[2] = {static_cast<std::uint64_t>(n), static_cast<std::uint64_t>(n >> 64)};
  mpz_import(out, 2, -1, sizeof words[0], 0, 0, words);
}

std::string Digits(UInt128 n) { return Decimal::FromParts(n, 0, false).ToText(); }

// A random prime of exactly `bits` bits.
void RandomPrime(mpz_t out, gmp_randstate_t state, unsigned long bits) {
  do {
    mpz_urandomb(out, state, bits - 1);
    mpz_setbit(out, bits - 1);
    mpz_nextprime(out, out);
  } while (mpz_sizeinbase(out, 2) != bits);
}

unsigned long Between(gmp_randstate_t state, unsigned long low, unsigned long high) {
  return low + gmp_urandomm_ui(state, high - low + 1);
}

// The k-th number: of kind k % kKinds, in [2, kLargestCoefficient].
UInt128 MakeNumber(long k, gmp_randstate_t state) {
  mpz_t n, p, q;
  mpz_inits(n, p, q, nullptr);
  do {
    switch (k % kKinds) {
      case 0: mpz_urandomb(n, state, Between(state, 2, 96)); break;
      case 1: {
        const unsigned long bits = Between(state, 40, 95);
        RandomPrime(p, state, bits / 2);
        RandomPrime(q, state, bits - bits / 2);
        mpz_mul(n, p, q);
        break;
      }
      case 2:
        RandomPrime(p, state, 30);
        RandomPrime(q, state, Between(state, 57, 60));
        mpz_mul(n, p, q);
        break;
      case 3:
        mpz_set_ui(n, 1);
        for (int i = 0; i < 3; ++i) {
          RandomPrime(p, state, Between(state, 20, 31));
          mpz_mul(n, n, p);
        }
        break;
      case 4:
        RandomPrime(p, state, Between(state, 2, 48));
        mpz_pow_ui(n, p, Between(state, 2, 6));
        break;
      case 5: RandomPrime(n, state, Between(state, 30, 96)); break;
      case 6:
        mpz_set_ui(n, 1);
        for (int i = 0; i < 6; ++i) mpz_mul_ui(n, n, Between(state, 2, 999));
        RandomPrime(p, state, Between(state, 20, 60));
        mpz_mul(n, n, p);
        break;
      default:
        RandomPrime(p, state, Between(state, 20, 47));
        mpz_nextprime(q, p);
        mpz_mul(n, p, q);
        break;
    }
  } while (mpz_cmp_ui(n, 2) < 0 || mpz_sizeinbase(n, 2) > 96 || FromMpz(n) > kLargestCoefficient);
  const UInt128 made = FromMpz(n);
  mpz_clears(n, p, q, nullptr);
  return made;
}

// Whether the powers are an increasing list of GMP primes whose product is n.
bool RightFor(UInt128 n, const std::vector<PrimePower>& powers) {
  mpz_t product, prime;
  mpz_init_set_ui(product, 1);
  mpz_init(prime);
  bool right = true;
  UInt128 previous = 1;
  for (const PrimePower& power : powers) {
    SetMpz(prime, power.prime);
    right = right && power.prime > previous && power.exponent >= 1 && mpz_probab_prime_p(prime, 25) > 0;
    for (int e = 0; e < power.exponent && right; ++e) mpz_mul(product, product, prime);
    previous = power.prime;
  }
  mpz_t expected;
  mpz_init(expected);
  SetMpz(expected, n);
  right = right && mpz_cmp(product, expected) == 0;
  mpz_clears(product, prime, expected, nullptr);
  return right;
}

struct Tally {
  std::atomic<long> checked = 0;
  std::atomic<long> wrong = 0;
};

void CheckSlice(long first, long count, long step, unsigned long seed, Tally& tally) {
  if (!PariReadyOnThisThread()) std::abort();
  gmp_randstate_t state;
  gmp_randinit_mt(state);
  gmp_randseed_ui(state, seed + static_cast<unsigned long>(first));
  for (long k = first; k < count; k += step) {
    const UInt128 n = MakeNumber(k, state);
    bool right = false;
    try {
      right = RightFor(n, PrimeFactors(n));
    } catch (const RunError& error) {
      std::printf("FAILED %s: %s\n", Digits(n).c_str(), error.what());
    }
    ++tally.checked;
    if (!right) {
      ++tally.wrong;
      std::printf("WRONG %s (kind %ld)\n", Digits(n).c_str(), k % kKinds);
    }
  }
  gmp_randclear(state);
}

}  // namespace
}  // namespace quorbel

int main(int argc, char* argv[]) {
  using namespace quorbel;
  const long count = argc > 1 ? std::atol(argv[1]) : 1'000'000;
  const unsigned long seed = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 20270104;
  const long threads = argc > 3 ? std::atol(argv[3]) : 4;
  if (!PariReadyOnThisThread()) return 2;
  Tally tally;
  std::vector<std::thread> workers;
  for (long t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] { CheckSlice(t, count, threads, seed, tally); });
  }
  for (std::thread& worker : workers) worker.join();
  std::printf("numbers %ld, wrong %ld\n", tally.checked.load(), tally.wrong.load());
  return tally.wrong == 0 ? 0 : 1;
}
