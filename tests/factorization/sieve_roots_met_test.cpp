// The sieve's check of which primes' roots a position meets: each version
// the build has marks exactly the primes whose root is congruent to the
// position, for every count (the vector loops' tails), at the ends of the
// ranges of roots and positions, and writes nothing past the count.
#include "factorization/sieve_roots_met.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "factorization/sieve_factor_base.h"

namespace quorbel {
namespace {

// Primes up to near 2^15 with their words as the factor base holds them,
// the sign's entry (1, which every position meets) first.
class RootsMetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const FactorBase base = MakeFactorBase(UInt128{1000000007} * 998244353, 1700);
    ASSERT_EQ(base.factorOfN, 0U);
    for (std::size_t i = 0; i < base.primes.size(); ++i) {
      if (i == 1) continue;  // 2 has no inverse mod 2^32 and is never checked
      primes.push_back(base.primes[i].prime);
      inverses.push_back(base.primes[i].inverse32);
      quotients.push_back(base.primes[i].largestQuotient32);
    }
    ASSERT_GT(primes.back(), 30000U);
  }

  // Checks the version on `count` primes taken from `from` on, at position
  // k, with roots from `root`, against k = root (mod p).
  template <class Root>
  void ExpectMarksMet(RootsMetCheck check, std::uint32_t k, std::size_t from, std::size_t count, Root root) {
    std::vector<std::uint32_t> first(count), second(count);
    for (std::size_t i = 0; i < count; ++i) {
      first[i] = root(primes[from + i], 2 * i);
      second[i] = root(primes[from + i], 2 * i + 1);
    }
    constexpr std::uint8_t kUntouched = 0xA5;
    std::vector<std::uint8_t> meets(count + 40, kUntouched);
    check(k, count, {&primes[from], &inverses[from], &quotients[from]}, first.data(), second.data(), meets.data());
    for (std::size_t i = 0; i < count; ++i) {
      const std::uint32_t p = primes[from + i];
      const bool met = k % p == first[i] || k % p == second[i];
      ASSERT_EQ(meets[i], met ? 1 : 0) << "k " << k << " p " << p << " roots " << first[i] << ", " << second[i];
    }
    for (std::size_t i = count; i < meets.size(); ++i) ASSERT_EQ(meets[i], kUntouched) << "written past the count";
  }

  void ExpectVersionRight(RootsMetCheck check) {
    std::mt19937 random(29);
    // Positions at 0, at and beside multiples of the primes, and at the top
    // of the range (k + p below 2^32).
    const std::uint32_t positions[] = {0, 1, 3, 8191, 32749, 32750, 65535, 0xFFFFFFFFU - 32768};
    for (const std::uint32_t k : positions) {
      for (std::size_t count = 0; count <= 40; ++count) {
        const std::size_t from = random() % (primes.size() - count);
        // Roots at the position itself, at 0 and p - 1, and random.
        ExpectMarksMet(check, k, from, count, [&](std::uint32_t p, std::size_t j) {
          switch ((j + count) % 4) {
            case 0: return k % p;
            case 1: return 0U;
            case 2: return p - 1;
            default: return static_cast<std::uint32_t>(random() % p);
          }
        });
      }
    }
    for (int round = 0; round < 2000; ++round) {
      const std::uint32_t k = random() % (1U << 20);
      const std::size_t count = random() % 200;
      const std::size_t from = random() % (primes.size() - count);
      // Most roots random; one in four at the position, so that marks are many.
      ExpectMarksMet(check, k, from, count, [&](std::uint32_t p, std::size_t) {
        return random() % 4 == 0 ? k % p : static_cast<std::uint32_t>(random() % p);
      });
    }
  }

  std::vector<std::uint32_t> primes, inverses, quotients;
};

TEST_F(RootsMetTest, PortableVersionMarksExactlyThePrimesMet) { ExpectVersionRight(MarkRootsMetPortable); }

#if defined(__x86_64__)
TEST_F(RootsMetTest, Avx2VersionMarksExactlyThePrimesMet) {
  if (!ProcessorHasAvx2()) GTEST_SKIP() << "this processor has no AVX2";
  ExpectVersionRight(MarkRootsMetAvx2);
}
#endif

}  // namespace
}  // namespace quorbel
