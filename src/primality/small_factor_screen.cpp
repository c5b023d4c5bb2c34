#include "primality/small_factor_screen.h"

#include <array>
#include <bit>
#include <numeric>

#include "primality/small_factors.h"

namespace quorbel {
namespace {

// Discrete logarithms to a primitive root modulo each odd small prime: row i
// holds log(x) for x in 1..p - 1, p = kOddSmallPrimes[i].
using LogTable = std::array<std::array<std::uint8_t, kLargestSmallPrime>, kSmallPrimeCount>;

constexpr bool IsPrimitiveRoot(std::uint32_t g, std::uint32_t p) {
  std::uint32_t power = 1;
  for (std::uint32_t j = 1; j < p - 1; ++j) {
    power = power * g % p;
    if (power == 1) return false;
  }
  return true;
}

constexpr LogTable MakeLogTable() {
  LogTable logs{};
  for (int i = 0; i < kSmallPrimeCount; ++i) {
    const std::uint32_t p = kOddSmallPrimes[i];
    std::uint32_t g = 2;
    while (!IsPrimitiveRoot(g, p)) ++g;
    std::uint32_t power = 1;
    for (std::uint32_t j = 0; j < p - 1; ++j, power = power * g % p) logs[i][power] = static_cast<std::uint8_t>(j);
  }
  return logs;
}

inline constexpr LogTable kLogs = MakeLogTable();

// Beyond every step count m, so that a growing common multiple can stop there.
constexpr std::uint64_t kBeyondEveryStep = std::uint64_t{1} << 32;

}  // namespace

// With y = g^l mod p, y has order t = (p - 1) / gcd(l, p - 1), and y^k = -1
// exactly when t is even and k is an odd multiple of h = t / 2. Writing
// h = 2^e o with o odd, that is: k has exactly e factors 2 and o divides it.
// A common k for all p needs one e for all, and the smallest is 2^e lcm(o).
bool SmallFactorsFailTrial(std::uint32_t small_factors, UInt128 a, UInt128 d, std::int32_t m) {
  if (small_factors == 0) return false;
  bool all_one = true;
  bool minus_one_reachable = true;
  int twos = -1;
  std::uint64_t odd_multiple = 1;
  for (std::uint32_t rest = small_factors; rest != 0; rest &= rest - 1) {
    const int i = std::countr_zero(rest);
    const std::uint32_t p = kOddSmallPrimes[i];
    const auto a_mod_p = static_cast<std::uint32_t>(a % p);
    if (a_mod_p == 0) return true;  // every power of a is 0 mod p
    // a^(p - 1) = 1 mod p, so d counts mod p - 1.
    const auto d_mod = static_cast<std::uint32_t>(d % (p - 1));
    const std::uint32_t log_y = kLogs[i][a_mod_p] * d_mod % (p - 1);
    all_one = all_one && log_y == 0;
    const std::uint32_t order = (p - 1) / std::gcd(log_y, p - 1);
    if (order % 2 != 0) {
      minus_one_reachable = false;
      continue;
    }
    const std::uint32_t half = order / 2;
    const int e = std::countr_zero(half);
    if (twos >= 0 && e != twos) minus_one_reachable = false;
    twos = e;
    odd_multiple = std::min(std::lcm(odd_multiple, std::uint64_t{half >> e}), kBeyondEveryStep);
  }
  if (all_one) return false;
  return !minus_one_reachable || (odd_multiple << twos) > static_cast<std::uint64_t>(m);
}

}  // namespace quorbel
