// ModPowHex (text in, text out) beside mpz_powm on the same operands,
// the byte-string steps for scale, and the hexadecimal conversions beside GMP's.
#include <benchmark/benchmark.h>
#include <gmp.h>

#include <random>
#include <string>
#include <vector>

#include "modexp/byte_string.h"
#include "modexp/hex_conversions.h"

namespace quorbel {
namespace {

// Operands as the primality test passes them: a modulus of 27 digits (two
// words) or 14 digits (one word), a witness below it and an exponent of the
// modulus's size, as hexadecimal texts.
struct Operands {
  std::string base, exponent, modulus;
};
using OperandSet = std::vector<Operands>;

std::string RandomDigits(std::mt19937_64& rng, int count, bool odd) {
  std::string digits(1, static_cast<char>('1' + rng() % 9));
  while (static_cast<int>(digits.size()) < count) digits += static_cast<char>('0' + rng() % 10);
  digits.back() = static_cast<char>((odd ? '1' : '0') + 2 * (rng() % 5));
  return digits;
}

std::string DecimalToHex(const std::string& digits) {
  mpz_t x;
  mpz_init_set_str(x, digits.c_str(), 10);
  std::string hex(mpz_sizeinbase(x, 16) + 2, '\0');
  mpz_get_str(hex.data(), -16, x);
  hex.resize(hex.find('\0'));
  mpz_clear(x);
  return hex;
}

template <int kDigits, bool kOddModulus>
const OperandSet& MakeOperands() {
  static const OperandSet operands = [] {
    std::mt19937_64 rng(kDigits * 2 + kOddModulus);
    OperandSet set;
    for (int i = 0; i < 64; ++i) {
      const std::string modulus = RandomDigits(rng, kDigits, kOddModulus);
      const std::string base = RandomDigits(rng, kDigits - 1, true);  // below the modulus
      const std::string exponent = RandomDigits(rng, kDigits, false);
      set.push_back({DecimalToHex(base), DecimalToHex(exponent), DecimalToHex(modulus)});
    }
    return set;
  }();
  return operands;
}

const auto oddOperands = MakeOperands<27, true>;
const auto evenOperands = MakeOperands<27, false>;
const auto oneWordOperands = MakeOperands<14, true>;

void BM_ModPowHex(benchmark::State& state, const OperandSet& (*operands)()) {
  NoEventPump pump;
  std::size_t i = 0;
  for (auto _ : state) {
    const Operands& o = operands()[i++ % 64];
    benchmark::DoNotOptimize(ModPowHex(o.base, o.exponent, o.modulus, pump));
  }
}
BENCHMARK_CAPTURE(BM_ModPowHex, odd_modulus_27_digits, oddOperands);
BENCHMARK_CAPTURE(BM_ModPowHex, even_modulus_27_digits, evenOperands);
BENCHMARK_CAPTURE(BM_ModPowHex, odd_modulus_14_digits, oneWordOperands);

// mpz_powm on numbers already in GMP's form: the speed reference.
void BM_GmpPowm(benchmark::State& state, const OperandSet& (*operands)()) {
  mpz_t values[3 * 64];
  for (std::size_t k = 0; k < 64; ++k) {
    mpz_init_set_str(values[3 * k], operands()[k].base.c_str(), 16);
    mpz_init_set_str(values[3 * k + 1], operands()[k].exponent.c_str(), 16);
    mpz_init_set_str(values[3 * k + 2], operands()[k].modulus.c_str(), 16);
  }
  mpz_t power;
  mpz_init(power);
  std::size_t i = 0;
  for (auto _ : state) {
    const std::size_t k = 3 * (i++ % 64);
    mpz_powm(power, values[k], values[k + 1], values[k + 2]);
    benchmark::DoNotOptimize(power);
  }
  mpz_clear(power);
  for (mpz_t& v : values) mpz_clear(v);
}
BENCHMARK_CAPTURE(BM_GmpPowm, odd_modulus_27_digits, oddOperands);
BENCHMARK_CAPTURE(BM_GmpPowm, even_modulus_27_digits, evenOperands);
BENCHMARK_CAPTURE(BM_GmpPowm, odd_modulus_14_digits, oneWordOperands);

// The byte-string steps on the same operands, for scale.
void BM_ModPowHexByBytes(benchmark::State& state) {
  NoEventPump pump;
  std::size_t i = 0;
  for (auto _ : state) {
    const Operands& o = oddOperands()[i++ % 64];
    benchmark::DoNotOptimize(ModPowHexByBytes(o.base, o.exponent, o.modulus, pump));
  }
}
BENCHMARK(BM_ModPowHexByBytes)->Unit(benchmark::kMicrosecond);

// DecToHex and HexToDec on a 27-digit number, beside GMP's conversions of the same.
void BM_DecToHexHexToDec(benchmark::State& state) {
  const Decimal x = Decimal::FromText("987654321098765432109876543");
  for (auto _ : state) benchmark::DoNotOptimize(HexToDec(DecToHex(x)));
}
BENCHMARK(BM_DecToHexHexToDec);

void BM_GmpHexRoundTrip(benchmark::State& state) {
  mpz_t x;
  mpz_init_set_str(x, "987654321098765432109876543", 10);
  char hex[32];
  for (auto _ : state) {
    mpz_get_str(hex, -16, x);
    mpz_set_str(x, hex, 16);
    benchmark::DoNotOptimize(x);
  }
  mpz_clear(x);
}
BENCHMARK(BM_GmpHexRoundTrip);

}  // namespace
}  // namespace quorbel

BENCHMARK_MAIN();
