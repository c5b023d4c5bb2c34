// PARI's start where the system has no room for another thread. Each case
// runs in a fresh child process (gtest's threadsafe death-test style runs
// the test program again), as PARI starts once per process.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "factorization/factoring_thread.h"
#include "factorization/pari_library.h"
#include "factorization/prime_factors.h"
#include "numbers/run_error.h"
#include "refused_thread_starts.h"

namespace quorbel {
namespace {

// 3 times the prime 2 * 536871131^3 + 1, whose proof is PARI's.
const UInt128 kPariProvenProduct = (UInt128{536871131} * 536871131 * 536871131 * 2 + 1) * 3;
const std::vector<PrimePower> kPariProvenFactors = {{3, 1}, {kPariProvenProduct / 3, 1}};

// Whether PrimeFactors gives kPariProvenProduct's primes, or else the error
// that says PARI could not start.
enum class Outcome { kFactored, kUnavailable, kOther };

Outcome FactorPariProvenProduct() {
  try {
    return PrimeFactors(kPariProvenProduct) == kPariProvenFactors ? Outcome::kFactored : Outcome::kOther;
  } catch (const RunError& error) {
    const bool unavailable = error.Number() == 7 && error.Description() == kLibraryUnavailable;
    return unavailable ? Outcome::kUnavailable : Outcome::kOther;
  }
}

// The scenarios, each run in a child that exits with 0 when it went right.

bool MainThreadFactorsWithoutThreads() {
  const testing::RefusedThreadStarts refused;
  return FactorPariProvenProduct() == Outcome::kFactored;
}

bool FactoringThreadFactorsOnceThreadsRunOut() {
  std::promise<void> threadsGone;
  Outcome outcome = Outcome::kOther;
  FactoringThread worker([&] {
    threadsGone.get_future().wait();
    outcome = FactorPariProvenProduct();
  });
  const testing::RefusedThreadStarts refused;
  threadsGone.set_value();
  worker.Join();
  return outcome == Outcome::kFactored;
}

bool ThreadTriesAgainOnceThreadsCanStart() {
  std::promise<void> refusing;
  std::promise<void> tried;
  std::promise<void> allowed;
  std::vector<Outcome> outcomes;
  std::thread worker([&] {
    refusing.get_future().wait();
    outcomes.push_back(FactorPariProvenProduct());
    tried.set_value();
    allowed.get_future().wait();
    outcomes.push_back(FactorPariProvenProduct());
  });
  {
    const testing::RefusedThreadStarts refused;
    refusing.set_value();
    tried.get_future().wait();
  }
  allowed.set_value();
  worker.join();
  return outcomes == std::vector{Outcome::kUnavailable, Outcome::kFactored} && FactoringLibraryFailed();
}

class PariStart : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(PariStart, TheMainThreadStartsPariWithoutAThreadOfItsOwn) {
  EXPECT_EXIT(std::exit(MainThreadFactorsWithoutThreads() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

TEST_F(PariStart, AFactoringThreadMakesRoomForPariBeforeThreadsRunOut) {
  EXPECT_EXIT(std::exit(FactoringThreadFactorsOnceThreadsRunOut() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// Not in a sanitized build, whose shadow memory needs far more.
#ifndef QUORBEL_SANITIZE
// The process's address space in bytes, as /proc/self/status has it.
std::size_t AddressSpace() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    std::size_t kilobytes = 0;
    if (key == "VmSize:" && status >> kilobytes) return kilobytes * 1024;
  }
  return 0;
}

// Whether PARI starts on the calling thread and proves kPariProvenProduct's
// large prime, with no stage of the program's own before it to take memory.
bool PariProvesTheLargePrime() {
  const UInt128 prime = kPariProvenProduct / 3;
  LibraryFactors factors;
  const char* failure = nullptr;
  return PariReadyOnThisThread() && LibraryFactor(prime, factors, failure) && factors.count == 1 &&
         factors.primes[0] == prime && factors.exponents[0] == 1 && factors.proven;
}

// The address space left once a FactoringThread is made is enough for the
// worker's own PARI stack, and not for PARI's start, which maps its
// libraries, the process's stack and its tables (about 24 MiB).
bool FactoringThreadGetsPariOnceAddressSpaceRunsOut() {
  constexpr std::size_t kLeft = std::size_t{14} << 20;
  std::promise<void> running;
  std::promise<void> limited;
  bool proven = false;
  FactoringThread worker([&] {
    running.set_value();
    limited.get_future().wait();
    proven = PariProvesTheLargePrime();
  });
  // Measured once the worker runs: its start maps a malloc arena.
  running.get_future().wait();
  const rlimit limit{AddressSpace() + kLeft, RLIM_INFINITY};
  if (setrlimit(RLIMIT_AS, &limit) != 0) return false;
  limited.set_value();
  worker.Join();
  return proven;
}

TEST_F(PariStart, AFactoringThreadMakesRoomForPariBeforeAddressSpaceRunsOut) {
  EXPECT_EXIT(std::exit(FactoringThreadGetsPariOnceAddressSpaceRunsOut() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}
#endif

// A thread that needs PARI first while no thread can start gets the clear
// error, and PARI starts for it at its next need, once one can.
TEST_F(PariStart, AStartThatFoundNoThreadIsTriedAgainAtTheNextNeed) {
  EXPECT_EXIT(std::exit(ThreadTriesAgainOnceThreadsCanStart() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace quorbel
