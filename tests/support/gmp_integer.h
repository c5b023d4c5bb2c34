#pragma once

#include <gmp.h>

#include <string>

#include "numbers/whole_numbers.h"

namespace quorbel::testing {

// A GMP integer, the tests' independent oracle: read from decimal digits or
// from a two-word value, and written back either way.
class GmpInteger {
 public:
  GmpInteger() { mpz_init(value_); }
  explicit GmpInteger(const std::string& digits) { mpz_init_set_str(value_, digits.c_str(), 10); }
  explicit GmpInteger(UInt128 x) : GmpInteger() { Set(x); }
  GmpInteger(const GmpInteger& other) { mpz_init_set(value_, other.value_); }
  GmpInteger& operator=(const GmpInteger& other) {
    mpz_set(value_, other.value_);
    return *this;
  }
  ~GmpInteger() { mpz_clear(value_); }

  void Set(UInt128 x) { mpz_import(value_, 1, -1, sizeof x, 0, 0, &x); }
  // The value's low two words.
  UInt128 Value() const {
    UInt128 x = 0;
    mpz_export(&x, nullptr, -1, sizeof x, 0, 0, value_);
    return x;
  }

  GmpInteger& operator*=(const GmpInteger& other) {
    mpz_mul(value_, value_, other.value_);
    return *this;
  }
  bool operator==(const GmpInteger& other) const { return mpz_cmp(value_, other.value_) == 0; }
  bool IsProbablePrime(int rounds = 30) const { return mpz_probab_prime_p(value_, rounds) > 0; }

  std::string Digits() const { return Text(10); }
  // Upper-case hexadecimal digits without leading zeros; 0 gives "".
  std::string Hex() const { return mpz_sgn(value_) == 0 ? "" : Text(-16); }

  mpz_ptr Get() { return value_; }
  mpz_srcptr Get() const { return value_; }

 private:
  std::string Text(int base) const {
    std::string text(mpz_sizeinbase(value_, base < 0 ? -base : base) + 2, '\0');
    mpz_get_str(text.data(), base, value_);
    text.resize(text.find('\0'));
    return text;
  }

  mpz_t value_;
};

}  // namespace quorbel::testing
