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
constexpr std::uint64_t kBeyondEveryPower = std::uint64_t{1} << 32;

}  // namespace

// With y = g^l mod p, y has order t = (p - 1) / gcd(l, p - 1), and y^k = -1
// exactly when t is even and k is an odd multiple of h = t / 2. Writing
// h = 2^e o with o odd, that is: k has exactly e factors 2 and o divides it.
// A common k for all p needs one e for all, and the smallest is 2^e lcm(o).
bool SmallFactorsFailTrial(std::uint32_t smallFactors, UInt128 a, UInt128 d, std::int32_t m) {
  if (smallFactors == 0) return false;
  bool allOne = true;
  bool minusOneReachable = true;
  int twos = -1;
  std::uint64_t oddMultiple = 1;
  for (std::uint32_t rest = smallFactors; rest != 0; rest &= rest - 1) {
    const int i = std::countr_zero(rest);
    const std::uint32_t p = kOddSmallPrimes[i];
    const auto aModP = static_cast<std::uint32_t>(a % p);
    if (aModP == 0) return true;  // every power of a is 0 mod p
    // a^(p - 1) = 1 mod p, so d counts mod p - 1.
    const auto dMod = static_cast<std::uint32_t>(d % (p - 1));
    const std::uint32_t logY = kLogs[i][aModP] * dMod % (p - 1);
    allOne = allOne && logY == 0;
    const std::uint32_t order = (p - 1) / std::gcd(logY, p - 1);
    if (order % 2 != 0) {
      minusOneReachable = false;
      continue;
    }
    const std::uint32_t half = order / 2;
    const int e = std::countr_zero(half);
    if (twos >= 0 && e != twos) minusOneReachable = false;
    twos = e;
    oddMultiple = std::min(std::lcm(oddMultiple, std::uint64_t{half >> e}), kBeyondEveryPower);
  }
  if (allOne) return false;
  return !minusOneReachable || (oddMultiple << twos) > static_cast<std::uint64_t>(m);
}

}  // namespace quorbel
