#include "factorization/factoring_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <stdexcept>
#include <vector>

#include "factorization/prime_factors.h"
#include "numbers/run_error.h"
#include "refused_thread_starts.h"

namespace quorbel {
namespace {

// 25000000000013 * 30000000000011, which the program's own sieve splits, and
// 3 times the prime 2 * 536871131^3 + 1, whose proof is the library's work:
// the program's stages cannot split the cube in its n - 1.
const UInt128 kSemiprime = UInt128{25000000000013} * 30000000000011;
const UInt128 kLargePrimeTimesThree = (UInt128{536871131} * 536871131 * 536871131 * 2 + 1) * 3;

TEST(FactoringThread, ThreadsSideBySideFactorAsTheMainThreadDoes) {
  const std::vector<PrimePower> semiprime = PrimeFactors(kSemiprime);
  const std::vector<PrimePower> withLargePrime = PrimeFactors(kLargePrimeTimesThree);
  constexpr int kThreads = 4;
  std::atomic<int> mismatches = 0;
  std::vector<std::unique_ptr<FactoringThread>> threads;
  threads.reserve(kThreads);
  for (int t = 0; t < kThreads; ++t) {
    threads.push_back(std::make_unique<FactoringThread>([&] {
      for (int k = 0; k < 50; ++k) {
        if (PrimeFactors(kSemiprime) != semiprime) ++mismatches;
        if (PrimeFactors(kLargePrimeTimesThree) != withLargePrime) ++mismatches;
      }
    }));
  }
  for (auto& thread : threads) thread->Join();
  EXPECT_EQ(mismatches, 0);
}

TEST(FactoringThread, PariFailureStaysWithItsThread) {
  // A PARI stack too small for the proof: PARI fails inside that thread
  // only, as a RunError, and the process and the other thread go on.
  bool failed = false;
  std::vector<PrimePower> healthy;
  FactoringThread starved(
      [&] {
        try {
          PrimeFactors(kLargePrimeTimesThree);
        } catch (const RunError&) {
          failed = true;
        }
      },
      512);
  FactoringThread normal([&] { healthy = PrimeFactors(kLargePrimeTimesThree); });
  starved.Join();
  normal.Join();
  EXPECT_TRUE(failed);
  EXPECT_EQ(healthy, PrimeFactors(kLargePrimeTimesThree));
}

TEST(FactoringThread, JoinRethrowsWhatTheWorkThrew) {
  FactoringThread thread([] { throw std::logic_error("from the worker"); });
  EXPECT_THROW(thread.Join(), std::logic_error);
}

TEST(FactoringThread, AThreadTheSystemHasNoRoomForIsOutOfMemory) {
  bool ran = false;
  try {
    const testing::RefusedThreadStarts refused;
    FactoringThread thread([&] { ran = true; });
    ADD_FAILURE() << "the thread started";
  } catch (const RunError& error) {
    EXPECT_EQ(error.Number(), 7);
    EXPECT_EQ(error.Description(), "Out of memory");
  }
  EXPECT_FALSE(ran);
}

}  // namespace
}  // namespace quorbel
