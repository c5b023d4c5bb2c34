// IsProbablePrime beside mpz_probab_prime_p(n, 5) on the same 27-digit
// numbers: primes with s = 1, semiprimes of a 13- and a 14-digit prime,
// random odd composites, and a prime with s = 20.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <string>
#include <vector>

#include "numbers/decimal.h"
#include "primality/probable_prime.h"
#include "support/gmp_integer.h"

namespace quorbel {
namespace {

// Each number both as GMP holds it and as a Decimal.
struct Number {
  std::string digits;
  Decimal value;
};
using NumberSet = std::vector<Number>;

using testing::GmpInteger;

// GCC 12 sees an overlapping copy in the inlined string concatenations of
// this function that cannot happen (GCC bug 105329).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
// A random number of exactly `digits` digits, made by GMP's generator.
void RandomOfDigits(GmpInteger& x, gmp_randstate_t state, int digits) {
  GmpInteger low("1" + std::string(digits - 1, '0'));
  GmpInteger span("9" + std::string(digits - 1, '0'));
  mpz_urandomm(x.Get(), state, span.Get());
  mpz_add(x.Get(), x.Get(), low.Get());
}
#pragma GCC diagnostic pop

bool IsPrime(GmpInteger& x) { return mpz_probab_prime_p(x.Get(), 40) > 0; }

// n - 1 = 2^s d with d odd.
bool HasTwoPower(GmpInteger& x, unsigned s) {
  GmpInteger nMinus1;
  mpz_sub_ui(nMinus1.Get(), x.Get(), 1);
  return mpz_scan1(nMinus1.Get(), 0) == s;
}

// `count` numbers that `make` draws from GMP's generator and accepts.
template <class Make>
NumberSet DrawSet(int count, unsigned long seed, Make make) {
  gmp_randstate_t state;
  gmp_randinit_mt(state);
  gmp_randseed_ui(state, seed);
  NumberSet set;
  for (GmpInteger x; static_cast<int>(set.size()) < count;) {
    if (make(x, state)) set.push_back({x.Digits(), Decimal::FromText(x.Digits())});
  }
  gmp_randclear(state);
  return set;
}

const NumberSet& PrimesS1() {
  static const NumberSet set = DrawSet(64, 1, [](GmpInteger& x, gmp_randstate_t state) {
    RandomOfDigits(x, state, 27);
    return IsPrime(x) && HasTwoPower(x, 1);
  });
  return set;
}

const NumberSet& Semiprimes() {
  static const NumberSet set = DrawSet(64, 2, [](GmpInteger& x, gmp_randstate_t state) {
    GmpInteger p, q;
    RandomOfDigits(p, state, 13);
    RandomOfDigits(q, state, 14);
    mpz_nextprime(p.Get(), p.Get());
    mpz_nextprime(q.Get(), q.Get());
    mpz_mul(x.Get(), p.Get(), q.Get());
    return x.Digits().size() == 27;
  });
  return set;
}

const NumberSet& OddComposites() {
  static const NumberSet set = DrawSet(256, 3, [](GmpInteger& x, gmp_randstate_t state) {
    RandomOfDigits(x, state, 27);
    mpz_setbit(x.Get(), 0);
    return !IsPrime(x);
  });
  return set;
}

// Primes with s = 20 are rare among random numbers: k 2^20 + 1 for odd k
// from 10^26 / 2^20 upwards.
const NumberSet& PrimesS20() {
  static const NumberSet set = [] {
    NumberSet primes;
    GmpInteger k("100000000000000000000000000");
    mpz_fdiv_q_2exp(k.Get(), k.Get(), 20);
    mpz_setbit(k.Get(), 0);
    for (GmpInteger n; primes.size() < 4; mpz_add_ui(k.Get(), k.Get(), 2)) {
      mpz_mul_2exp(n.Get(), k.Get(), 20);
      mpz_add_ui(n.Get(), n.Get(), 1);
      if (IsPrime(n)) primes.push_back({n.Digits(), Decimal::FromText(n.Digits())});
    }
    return primes;
  }();
  return set;
}

using SetMaker = const NumberSet& (*)();

void BM_IsProbablePrime(benchmark::State& state, SetMaker numbers, Powering powering) {
  const NumberSet& set = numbers();
  ClockRandomSource random;
  NoEventPump pump;
  std::size_t i = 0;
  for (auto _ : state) {
    Decimal n = set[i++ % set.size()].value;
    benchmark::DoNotOptimize(IsProbablePrime(n, random, pump, powering));
  }
}

void BM_Gmp(benchmark::State& state, SetMaker numbers) {
  const NumberSet& set = numbers();
  std::vector<GmpInteger> values(set.size());
  for (std::size_t j = 0; j < set.size(); ++j) mpz_set_str(values[j].Get(), set[j].digits.c_str(), 10);
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(mpz_probab_prime_p(values[i++ % values.size()].Get(), 5));
}

BENCHMARK_CAPTURE(BM_IsProbablePrime, prime27_s1, PrimesS1, Powering::kNative);
BENCHMARK_CAPTURE(BM_Gmp, prime27_s1, PrimesS1);
BENCHMARK_CAPTURE(BM_IsProbablePrime, semiprime27, Semiprimes, Powering::kNative);
BENCHMARK_CAPTURE(BM_Gmp, semiprime27, Semiprimes);
BENCHMARK_CAPTURE(BM_IsProbablePrime, odd_composite27, OddComposites, Powering::kNative);
BENCHMARK_CAPTURE(BM_Gmp, odd_composite27, OddComposites);
BENCHMARK_CAPTURE(BM_IsProbablePrime, prime27_s20, PrimesS20, Powering::kNative);
BENCHMARK_CAPTURE(BM_Gmp, prime27_s20, PrimesS20);
// The walk's steps on the same primes, for scale: millions of ModPowHex calls.
BENCHMARK_CAPTURE(BM_IsProbablePrime, prime27_s20_walk, PrimesS20, Powering::kWalk)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace quorbel

BENCHMARK_MAIN();
