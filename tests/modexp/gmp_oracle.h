#pragma once

#include <gmp.h>

#include <memory>
#include <string>

#include "modexp/mod_arith128.h"

namespace quorbel::testing {

// GMP as the independent oracle for two-word arithmetic.
class GmpNumber {
 public:
  GmpNumber() { mpz_init(value_); }
  explicit GmpNumber(UInt128 x) : GmpNumber() { Set(x); }
  GmpNumber(const GmpNumber&) = delete;
  GmpNumber& operator=(const GmpNumber&) = delete;
  ~GmpNumber() { mpz_clear(value_); }

  void Set(UInt128 x) {
    mpz_set_ui(value_, HighWord(x));
    mpz_mul_2exp(value_, value_, 64);
    mpz_add_ui(value_, value_, LowWord(x));
  }
  UInt128 Get() const {
    GmpNumber high;
    mpz_tdiv_q_2exp(high.value_, value_, 64);
    return (static_cast<UInt128>(mpz_get_ui(high.value_)) << 64) | mpz_get_ui(value_);
  }
  mpz_ptr get() { return value_; }
  mpz_srcptr get() const { return value_; }

 private:
  mpz_t value_;
};

// Upper-case hexadecimal digits without leading zeros; 0 gives "".
inline std::string GmpHex(const GmpNumber& x) {
  if (mpz_sgn(x.get()) == 0) return "";
  const std::unique_ptr<char[]> digits(new char[mpz_sizeinbase(x.get(), 16) + 2]);
  return mpz_get_str(digits.get(), -16, x.get());
}

inline UInt128 GmpModPow(UInt128 base, UInt128 exponent, UInt128 modulus) {
  GmpNumber b(base), e(exponent), m(modulus), r;
  mpz_powm(r.get(), b.get(), e.get(), m.get());
  return r.Get();
}

inline UInt128 GmpModMul(UInt128 a, UInt128 b, UInt128 modulus) {
  GmpNumber x(a), y(b), m(modulus), r;
  mpz_mul(r.get(), x.get(), y.get());
  mpz_mod(r.get(), r.get(), m.get());
  return r.Get();
}

}  // namespace quorbel::testing
