#pragma once

#include <gmp.h>

#include <string>

namespace quorbel::testing {

// A GMP integer read from decimal digits: the oracle for the factor tests.
class GmpInteger {
 public:
  explicit GmpInteger(const std::string& digits = "0") { mpz_init_set_str(value_, digits.c_str(), 10); }
  GmpInteger(const GmpInteger& other) { mpz_init_set(value_, other.value_); }
  GmpInteger& operator=(const GmpInteger& other) {
    mpz_set(value_, other.value_);
    return *this;
  }
  ~GmpInteger() { mpz_clear(value_); }

  GmpInteger& operator*=(const GmpInteger& other) {
    mpz_mul(value_, value_, other.value_);
    return *this;
  }
  bool operator==(const GmpInteger& other) const { return mpz_cmp(value_, other.value_) == 0; }
  bool IsProbablePrime() const { return mpz_probab_prime_p(value_, 30) > 0; }
  std::string Digits() const {
    char* text = mpz_get_str(nullptr, 10, value_);
    std::string digits(text);
    void (*release)(void*, size_t);
    mp_get_memory_functions(nullptr, nullptr, &release);
    release(text, digits.size() + 1);
    return digits;
  }
  mpz_ptr get() { return value_; }
  mpz_srcptr get() const { return value_; }

 private:
  mpz_t value_;
};

}  // namespace quorbel::testing
