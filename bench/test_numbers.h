#pragma once

#include <gmp.h>

#include <cstddef>
#include <string>
#include <vector>

namespace quorbel {

inline std::string Text(const mpz_t n) {
  // The 2 extra bytes are for a minus sign and the terminating zero.
  std::vector<char> digits(mpz_sizeinbase(n, 10) + 2);
  return mpz_get_str(digits.data(), 10, n);
}

// A random number of exactly the given number of digits.
inline void RandomOfDigits(mpz_t out, gmp_randstate_t state, int digits) {
  mpz_t low;
  mpz_init(low);
  mpz_ui_pow_ui(low, 10, static_cast<unsigned long>(digits - 1));
  mpz_t span;
  mpz_init(span);
  mpz_mul_ui(span, low, 9);
  // For 3 digits, low is 100 and span 900: a draw of 0 to 899 plus 100 gives 100 to 999.
  mpz_urandomm(out, state, span);
  mpz_add(out, out, low);
  mpz_clears(low, span, nullptr);
}

// Products of two primes of about half the digits each, of exactly digits digits.
inline std::vector<std::string> BalancedSemiprimes(gmp_randstate_t state, int count, int digits) {
  std::vector<std::string> numbers;
  mpz_t p, q, n;
  mpz_inits(p, q, n, nullptr);
  while (static_cast<int>(numbers.size()) < count) {
    RandomOfDigits(p, state, digits / 2);
    RandomOfDigits(q, state, digits - digits / 2);
    mpz_nextprime(p, p);
    mpz_nextprime(q, q);
    mpz_mul(n, p, q);
    // A 13- and a 14-digit prime can multiply to 26 digits, so such products are dropped and drawn
    // again.
    if (Text(n).size() == static_cast<std::size_t>(digits)) {
      numbers.push_back(Text(n));
    }
  }
  mpz_clears(p, q, n, nullptr);
  return numbers;
}

// Products of a 30-bit prime and a prime of 57 to 60 bits, in turn, of at
// most 27 digits.
inline std::vector<std::string> UnbalancedProducts(gmp_randstate_t state, int count) {
  std::vector<std::string> numbers;
  mpz_t p, q, n;
  mpz_inits(p, q, n, nullptr);
  for (int i = 0; static_cast<int>(numbers.size()) < count; ++i) {
    const unsigned long largeBits = 57 + static_cast<unsigned long>(i % 4);
    do {
      mpz_urandomb(p, state, 29);
      mpz_setbit(p, 29);
      // The next prime can lie past 2^30, hence the redraw.
      mpz_nextprime(p, p);
    } while (mpz_sizeinbase(p, 2) != 30);
    do {
      mpz_urandomb(q, state, largeBits - 1);
      mpz_setbit(q, largeBits - 1);
      mpz_nextprime(q, q);
    } while (mpz_sizeinbase(q, 2) != largeBits);
    mpz_mul(n, p, q);
    if (Text(n).size() <= 27) numbers.push_back(Text(n));
  }
  mpz_clears(p, q, n, nullptr);
  return numbers;
}

// Random primes of exactly the given number of digits.
inline std::vector<std::string> RandomPrimes(gmp_randstate_t state, int count, int digits) {
  std::vector<std::string> numbers;
  mpz_t n;
  mpz_init(n);
  while (static_cast<int>(numbers.size()) < count) {
    RandomOfDigits(n, state, digits);
    mpz_nextprime(n, n);
    if (Text(n).size() == static_cast<std::size_t>(digits)) numbers.push_back(Text(n));
  }
  mpz_clear(n);
  return numbers;
}

// Products of three random primes of nine digits each.
inline std::vector<std::string> ThreePrimeProducts(gmp_randstate_t state, int count) {
  std::vector<std::string> numbers;
  mpz_t p, n;
  mpz_inits(p, n, nullptr);
  for (int i = 0; i < count; ++i) {
    mpz_set_ui(n, 1);
    for (int k = 0; k < 3; ++k) {
      do {
        RandomOfDigits(p, state, 9);
        mpz_nextprime(p, p);
      } while (Text(p).size() != 9);
      mpz_mul(n, n, p);
    }
    numbers.push_back(Text(n));
  }
  mpz_clears(p, n, nullptr);
  return numbers;
}

inline std::vector<std::string> RandomNumbers(gmp_randstate_t state, int count, int digits) {
  std::vector<std::string> numbers;
  mpz_t n;
  mpz_init(n);
  for (int i = 0; i < count; ++i) {
    RandomOfDigits(n, state, digits);
    numbers.push_back(Text(n));
  }
  mpz_clear(n);
  return numbers;
}

}  // namespace quorbel
