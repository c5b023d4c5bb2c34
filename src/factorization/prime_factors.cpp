#include "factorization/prime_factors.h"

#include <pari/pari.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdint>
#include <string>

#include "numbers/run_error.h"

namespace quorbel {

namespace {

// Enough for any number below 2^96; PARI's stack never grows past it.
constexpr std::size_t kStackBytes = 8'000'000;
// Below 2^64 PARI's primality test is proven by the BPSW bound.
constexpr UInt128 kFirstUnprovenPrime = UInt128{1} << 64;
// Distinct primes of a number below 2^96: fewer than 2^96's bits.
constexpr int kMostPrimes = 96;

// PARI's start-up takes its stack and about a megabyte more; when this much
// cannot be mapped it is not tried, as it would end the process.
constexpr std::size_t kStartReserve = kStackBytes + 2'000'000;

bool StartReserveMaps() {
  void* const reserve = mmap(nullptr, kStartReserve, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (reserve == MAP_FAILED) return false;
  munmap(reserve, kStartReserve);
  return true;
}

// PARI's errors during its start-up come back here instead of ending the
// process.
sigjmp_buf* startEscape = nullptr;

extern "C" void LeaveStart(long) { siglongjmp(*startEscape, 1); }

// Standard error goes to /dev/null while it lives: PARI writes its
// complaints there, some of them past its own output channels.
class QuietStandardError {
 public:
  QuietStandardError() : saved_(dup(STDERR_FILENO)) {
    const int nowhere = open("/dev/null", O_WRONLY);
    if (saved_ >= 0 && nowhere >= 0) dup2(nowhere, STDERR_FILENO);
    if (nowhere >= 0) close(nowhere);
  }
  ~QuietStandardError() {
    if (saved_ < 0) return;
    dup2(saved_, STDERR_FILENO);
    close(saved_);
  }
  QuietStandardError(const QuietStandardError&) = delete;
  QuietStandardError& operator=(const QuietStandardError&) = delete;

 private:
  int saved_;
};

bool Start() {
  if (!StartReserveMaps()) return false;
  const QuietStandardError quiet;
  void (*const recover)(long) = cb_pari_err_recover;
  cb_pari_err_recover = LeaveStart;
  static sigjmp_buf escape;
  startEscape = &escape;
  volatile bool started = false;
  if (sigsetjmp(escape, 0) == 0) {
    // Without INIT_JMPm, which would put back PARI's recovery that ends the
    // process; without PARI's signal handlers, so that the program's own
    // handling of signals stays as it is; and without PARI's GMP allocators,
    // so that other users of GMP in the process keep theirs.
    pari_init_opts(kStackBytes, 0, INIT_DFTm | INIT_noINTGMPm);
    started = true;
  }
  startEscape = nullptr;
  cb_pari_err_recover = recover;
  return started;
}

GEN ToPari(UInt128 n) {
  return mkintn(3, static_cast<long>(static_cast<std::uint32_t>(n >> 64)),
                static_cast<long>(static_cast<std::uint32_t>(n >> 32)),
                static_cast<long>(static_cast<std::uint32_t>(n)));
}

UInt128 FromPari(GEN x) {
  const UInt128 high = itou(shifti(x, -64));
  const UInt128 low = itou(remi2n(x, 64));
  return high << 64 | low;
}

struct RawFactors {
  int count = 0;
  UInt128 primes[kMostPrimes];
  int exponents[kMostPrimes];
  bool proven = true;
};

// Plain C inside the error trap: PARI leaves it by longjmp, which must not
// cross a C++ object's lifetime. n is only read after the trap is set, so a
// longjmp cannot leave it stale, whatever -Wclobbered fears of its register.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wclobbered"  // GCC's warning; clang has none
#endif
bool FactorInto(UInt128 n, RawFactors& out, std::string& failure) {
  const pari_sp stackTop = avma;
  volatile bool factored = false;
  pari_CATCH(CATCH_ALL) {
    char* text = pari_err2str(pari_err_last());
    failure = text;
    pari_free(text);
  }
  pari_TRY {
    const GEN matrix = Z_factor(ToPari(n));
    const GEN primes = gel(matrix, 1);
    const GEN exponents = gel(matrix, 2);
    const long count = lg(primes) - 1;
    if (count <= kMostPrimes) {
      out.count = static_cast<int>(count);
      for (long k = 1; k <= count; ++k) {
        const GEN prime = gel(primes, k);
        out.primes[k - 1] = FromPari(prime);
        out.exponents[k - 1] = static_cast<int>(itos(gel(exponents, k)));
        if (out.primes[k - 1] >= kFirstUnprovenPrime && !isprime(prime)) out.proven = false;
      }
      factored = true;
    }
  }
  pari_ENDCATCH;
  set_avma(stackTop);
  return factored;
}
#pragma GCC diagnostic pop

[[noreturn]] void Fail(const std::string& why) {
  throw RunError(static_cast<int>(ErrorNumber::kInvalidArgument), "Factorization failed: " + why);
}

}  // namespace

UInt128 ProductOfPowers(const std::vector<PrimePower>& powers, UInt128 limit) {
  UInt128 product = 1;
  for (const PrimePower& power : powers) {
    for (int k = 0; k < power.exponent; ++k) {
      if (power.prime < 2 || product > limit / power.prime) return 0;
      product *= power.prime;
    }
  }
  return product;
}

bool FactoringLibraryStarts() {
  static const bool started = Start();
  return started;
}

std::vector<PrimePower> PrimeFactors(UInt128 n) {
  if (n == 0 || n > kLargestCoefficient) Fail("out of range");
  if (n == 1) return {};
  if (!FactoringLibraryStarts()) Fail("the library could not start");
  RawFactors raw;
  std::string failure;
  if (!FactorInto(n, raw, failure)) Fail(failure.empty() ? "too many primes" : failure);
  if (!raw.proven) Fail("a factor is not proven prime");
  std::vector<PrimePower> powers;
  powers.reserve(static_cast<std::size_t>(raw.count));
  for (int k = 0; k < raw.count; ++k) powers.push_back({raw.primes[k], raw.exponents[k]});
  if (ProductOfPowers(powers, n) != n) Fail("the factors do not multiply back");
  return powers;
}

}  // namespace quorbel
