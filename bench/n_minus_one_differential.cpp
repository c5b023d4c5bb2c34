// The program's n - 1 proof beside PARI's isprime, a long run outside the
// test suite: random primes from the thirteen bases' bound to 2^96 (and odd
// numbers near them, most of them composite), and Carmichael numbers
// (6k + 1)(12k + 1)(18k + 1) that are strong probable primes to base 2, on
// every core. Prints how many of each kind were checked and every number
// where the proof says prime and PARI does not, or the proof says composite
// and PARI says prime; exit status 1 when there is one.
//   n_minus_one_differential [primes [pseudoprimes [seed]]]
#include <gmp.h>
#include <pari/pari.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "factorization/cheap_split.h"
#include "factorization/n_minus_one_proof.h"
#include "factorization/pari_library.h"
#include "numbers/whole_number_text.h"

namespace quorbel {
namespace {

UInt128 FromMpz(const mpz_t n) {
  std::uint64_t words[2] = {0, 0};
  mpz_export(words, nullptr, -1, sizeof words[0], 0, 0, n);
  return UInt128{words[1]} << 64 | words[0];
}

GEN ToPari(UInt128 n) {
  return mkintn(
      4, static_cast<long>(static_cast<std::uint32_t>(n >> 96)), static_cast<long>(static_cast<std::uint32_t>(n >> 64)),
      static_cast<long>(static_cast<std::uint32_t>(n >> 32)), static_cast<long>(static_cast<std::uint32_t>(n)));
}

struct Tally {
  std::atomic<long> primes = 0;
  std::atomic<long> composites = 0;
  std::atomic<long> pseudoprimes = 0;
  std::atomic<long> proven = 0;
  std::atomic<long> undecided = 0;
  std::atomic<long> wrong = 0;
};

// Checks one number against PARI; PARI is ready on the calling thread.
void Check(UInt128 n, Tally& tally, std::atomic<long>& kind) {
  const pari_sp top = avma;
  const bool prime = isprime(ToPari(n)) != 0;
  set_avma(top);
  const ProofOutcome outcome = ProveByNMinusOne(n);
  ++kind;
  if (outcome == ProofOutcome::kPrime) ++tally.proven;
  if (outcome == ProofOutcome::kUndecided) ++tally.undecided;
  if ((outcome == ProofOutcome::kPrime) != prime && outcome != ProofOutcome::kUndecided) {
    ++tally.wrong;
    std::printf("WRONG %s: proof %d, PARI %s\n", WholeNumberText(n).c_str(), static_cast<int>(outcome),
                prime ? "prime" : "composite");
  }
}

// Random primes from the bound to 2^96, each with the odd number after it.
void CheckPrimes(long count, unsigned long seed, Tally& tally) {
  if (!PariReadyOnThisThread()) std::abort();
  gmp_randstate_t state;
  gmp_randinit_mt(state);
  gmp_randseed_ui(state, seed);
  mpz_t n, low, span;
  mpz_inits(n, low, span, nullptr);
  mpz_import(low, 1, -1, sizeof(UInt128), 0, 0, &kThirteenBasesBound);
  mpz_ui_pow_ui(span, 2, 96);
  mpz_sub(span, span, low);
  for (long k = 0; k < count; ++k) {
    do {
      mpz_urandomm(n, state, span);
      mpz_add(n, n, low);
      mpz_nextprime(n, n);
    } while (mpz_sizeinbase(n, 2) > 96);
    Check(FromMpz(n), tally, tally.primes);
    mpz_add_ui(n, n, 2);
    if (mpz_sizeinbase(n, 2) <= 96) Check(FromMpz(n), tally, tally.composites);
  }
  mpz_clears(n, low, span, nullptr);
  gmp_randclear(state);
}

// The strong probable prime test to base 2.
bool StrongToBaseTwo(const mpz_t n) {
  mpz_t d, x, minusOne;
  mpz_inits(d, x, minusOne, nullptr);
  mpz_sub_ui(minusOne, n, 1);
  const mp_bitcnt_t twos = mpz_scan1(minusOne, 0);
  mpz_tdiv_q_2exp(d, minusOne, twos);
  mpz_set_ui(x, 2);
  mpz_powm(x, x, d, n);
  bool passes = mpz_cmp_ui(x, 1) == 0 || mpz_cmp(x, minusOne) == 0;
  for (mp_bitcnt_t i = 1; i < twos && !passes; ++i) {
    mpz_powm_ui(x, x, 2, n);
    passes = mpz_cmp(x, minusOne) == 0;
  }
  mpz_clears(d, x, minusOne, nullptr);
  return passes;
}

// Carmichael numbers (6k + 1)(12k + 1)(18k + 1) from the bound to 2^96 that
// pass the strong test to base 2, for k = first, first + step, ...
void CheckPseudoprimes(long count, unsigned long first, unsigned long step, Tally& tally) {
  if (!PariReadyOnThisThread()) std::abort();
  mpz_t a, b, c, n;
  mpz_inits(a, b, c, n, nullptr);
  for (unsigned long k = first; tally.pseudoprimes < count; k += step) {
    mpz_set_ui(a, 6 * k + 1);
    mpz_set_ui(b, 12 * k + 1);
    mpz_set_ui(c, 18 * k + 1);
    if (mpz_probab_prime_p(a, 10) == 0 || mpz_probab_prime_p(b, 10) == 0 || mpz_probab_prime_p(c, 10) == 0) continue;
    mpz_mul(n, a, b);
    mpz_mul(n, n, c);
    if (mpz_sizeinbase(n, 2) > 96) break;
    if (StrongToBaseTwo(n)) Check(FromMpz(n), tally, tally.pseudoprimes);
  }
  mpz_clears(a, b, c, n, nullptr);
}

}  // namespace
}  // namespace quorbel

int main(int argc, char* argv[]) {
  using namespace quorbel;
  const long primes = argc > 1 ? std::atol(argv[1]) : 1'000'000;
  const long pseudoprimes = argc > 2 ? std::atol(argv[2]) : 20'000;
  const unsigned long seed = argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 20270103;
  const unsigned threads = std::thread::hardware_concurrency() > 1 ? std::thread::hardware_concurrency() : 1;
  if (!PariReadyOnThisThread()) return 2;
  Tally tally;
  // The least k whose product reaches the bound: 1296 k^3 is about 3.3e24.
  constexpr unsigned long kFirstK = 13'690'000;
  std::vector<std::thread> workers;
  for (unsigned t = 0; t < threads; ++t) {
    workers.emplace_back([&, t] {
      CheckPrimes(primes / threads + (t < primes % threads ? 1 : 0), seed + t, tally);
      CheckPseudoprimes(pseudoprimes, kFirstK + t, threads, tally);
    });
  }
  for (std::thread& worker : workers) worker.join();
  std::printf(
      "primes %ld, odd numbers after them %ld, base-2 strong pseudoprimes %ld: proven prime %ld, "
      "undecided %ld, wrong %ld\n",
      tally.primes.load(), tally.composites.load(), tally.pseudoprimes.load(), tally.proven.load(),
      tally.undecided.load(), tally.wrong.load());
  return tally.wrong == 0 ? 0 : 1;
}
