#include "factorization/pari_module.h"

#include <pari/pari.h>
#include <sys/mman.h>

#include <csetjmp>
#include <cstdint>
#include <cstdio>

namespace quorbel {
namespace {

// PARI's start-up takes its stack and about a megabyte more; when this much
// cannot be mapped it is not tried, as it would end the process.
constexpr std::size_t kStartMargin = 2'000'000;
// The PARI stack of the probe that only reads PARI's shared state.
constexpr std::size_t kProbeStackBytes = std::size_t{1} << 16;
// Below 2^64 PARI's primality test is proven by the BPSW bound.
constexpr UInt128 kFirstUnprovenPrime = UInt128{1} << 64;
// factorint's flag that leaves out the rho and SQUFOF stages: below 2^96 it
// finds the same primes sooner, and the cheap stage before it has run rho,
// a few elliptic curves and the quadratic sieve, and the n - 1 proof after
// it, so that what reaches it is a prime power or a prime whose n - 1 could
// not be factored far enough. (Flags 9, 11, 13 and 15 return wrong
// factorizations in PARI 2.15.)
constexpr long kWithoutRhoOrSquareForms = 4;

bool ReserveMaps(std::size_t bytes) {
  void* const reserve =
      mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (reserve == MAP_FAILED) return false;
  munmap(reserve, bytes);
  return true;
}

// PARI's errors during a start come back here instead of ending the
// process; the program takes starts one at a time.
sigjmp_buf* startEscape = nullptr;

extern "C" void LeaveStart(long) { siglongjmp(*startEscape, 1); }

// PARI's messages go nowhere: its errors come back through traps, and
// standard error is the program's. Its start sends them to the C library's
// stderr, which therefore names a stream that drops what it is given while
// the start runs: the descriptor is left alone, as other threads may be
// writing reports to it, and no file is opened, as /dev/null may be missing.
extern "C" void PutNoCharacter(char) {}
extern "C" void PutNoText(const char*) {}
extern "C" void FlushNothing() {}
PariOUT silentOutput{PutNoCharacter, PutNoText, FlushNothing};

extern "C" ssize_t DropText(void*, const char*, std::size_t size) { return static_cast<ssize_t>(size); }

// Made as the module loads; never closed, as PARI keeps it as its error file.
FILE* const nowhere = fopencookie(nullptr, "w", {nullptr, DropText, nullptr, nullptr});

// Runs start with PARI's errors trapped.
template <class Start>
LibraryStart TrappedStart(std::size_t stackBytes, Start start) {
  if (!ReserveMaps(stackBytes + kStartMargin)) return LibraryStart::kNoRoom;
  FILE* const standardError = stderr;
  if (nowhere != nullptr) stderr = nowhere;
  void (*const recover)(long) = cb_pari_err_recover;
  cb_pari_err_recover = LeaveStart;
  sigjmp_buf escape;
  startEscape = &escape;
  volatile bool started = false;
  if (sigsetjmp(escape, 0) == 0) {
    start();
    started = true;
  }
  startEscape = nullptr;
  cb_pari_err_recover = recover;
  stderr = standardError;
  pariErr = &silentOutput;
  return started ? LibraryStart::kStarted : LibraryStart::kFailed;
}

// PARI's state that every thread shares (its prime table, its variables),
// as the thread that started PARI has it: a thread's start copies it, and
// only a thread with PARI running can give it.
pari_global_state sharedState{};

LibraryStart StartProcess(std::size_t stackBytes) {
  return TrappedStart(stackBytes, [stackBytes] {
    // Without INIT_JMPm, which would put back PARI's recovery that ends the
    // process; without PARI's signal handlers, so that the program's own
    // handling of signals stays as it is; without PARI's GMP allocators, so
    // that other users of GMP in the process keep theirs; and without its
    // thread pool: a proof on many threads costs more CPU than it saves once
    // every core factors.
    pari_init_opts(stackBytes, 0, INIT_DFTm | INIT_noINTGMPm | INIT_noIMTm);
    pari_mt_nbthreads = 1;
    pari_mt_init();
    pari_thread probe;
    pari_thread_alloc(&probe, kProbeStackBytes, nullptr);
    sharedState = probe.gs;
    pari_thread_free(&probe);
  });
}

// The calling thread's PARI stack, when it has one.
thread_local pari_thread threadStack{};

LibraryStart StartThread(std::size_t stackBytes) {
  const LibraryStart made =
      TrappedStart(stackBytes, [stackBytes] { pari_thread_alloc(&threadStack, stackBytes, nullptr); });
  if (made != LibraryStart::kStarted) return made;
  threadStack.gs = sharedState;
  const LibraryStart started = TrappedStart(0, [] { pari_thread_start(&threadStack); });
  if (started != LibraryStart::kStarted) pari_thread_free(&threadStack);
  return started;
}

void EndThread() {
  pari_thread_close();
  pari_thread_free(&threadStack);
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

// Plain C inside the error trap: PARI leaves it by longjmp, which must not
// cross a C++ object's lifetime. n is only read after the trap is set, so a
// longjmp cannot leave it stale, whatever -Wclobbered fears of its register.
#pragma GCC diagnostic push
#ifndef __clang__
#pragma GCC diagnostic ignored "-Wclobbered"  // GCC's warning; clang has none
#endif
bool Factor(UInt128 n, LibraryFactors* factors, const char** failure) {
  LibraryFactors& out = *factors;
  *failure = nullptr;
  const pari_sp stackTop = avma;
  volatile bool factored = false;
  pari_CATCH(CATCH_ALL) {
    // The error's name, not its text: making the text takes memory, and an
    // error raised here, outside the trap, would end the process.
    *failure = numerr_name(err_get_num(pari_err_last()));
  }
  pari_TRY {
    const GEN matrix = factorint(ToPari(n), kWithoutRhoOrSquareForms);
    const GEN primes = gel(matrix, 1);
    const GEN exponents = gel(matrix, 2);
    const long count = lg(primes) - 1;
    if (count <= kMostLibraryPrimes) {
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

constexpr PariModule kModule{StartProcess, StartThread, EndThread, Factor};

}  // namespace
}  // namespace quorbel

const quorbel::PariModule* quorbel_pari_module() { return &quorbel::kModule; }
