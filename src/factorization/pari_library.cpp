#include "factorization/pari_library.h"

#include <pari/pari.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csetjmp>
#include <csignal>
#include <cstdio>
#include <mutex>

namespace quorbel {
namespace {

// PARI's start-up takes its stack and about a megabyte more; when this much
// cannot be mapped it is not tried, as it would end the process.
constexpr std::size_t kStartMargin = 2'000'000;
// The PARI stack of the probe that only reads PARI's shared state.
constexpr std::size_t kProbeStackBytes = std::size_t{1} << 16;

bool ReserveMaps(std::size_t bytes) {
  void* const reserve =
      mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  if (reserve == MAP_FAILED) return false;
  munmap(reserve, bytes);
  return true;
}

// Starts are taken one at a time: PARI's recovery from an error outside a
// trap is one callback for the whole process.
std::mutex startMutex;
std::atomic<bool> startFailed = false;

// PARI's errors during a start come back here instead of ending the
// process; set only while startMutex is held.
sigjmp_buf* startEscape = nullptr;

extern "C" void LeaveStart(long) { siglongjmp(*startEscape, 1); }

// PARI's messages go nowhere: its errors come back through traps, and
// standard error is the program's. Its start sends them to the C library's
// stderr, which therefore names /dev/null while it runs: the descriptor is
// left alone, as other threads may be writing reports to it.
extern "C" void PutNoCharacter(char) {}
extern "C" void PutNoText(const char*) {}
extern "C" void FlushNothing() {}
PariOUT silentOutput{PutNoCharacter, PutNoText, FlushNothing};

FILE* Nowhere() {
  static FILE* const nowhere = std::fopen("/dev/null", "w");
  return nowhere;
}

// Runs start with PARI's errors trapped; false when one was raised.
template <class Start>
bool TrappedStart(std::size_t stackBytes, Start start) {
  if (!ReserveMaps(stackBytes + kStartMargin)) return false;
  FILE* const standardError = stderr;
  if (Nowhere() != nullptr) stderr = Nowhere();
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
  return started;
}

// PARI's state that every thread shares (its prime table, its variables),
// as the thread that started PARI has it: a thread's start copies it, and
// only a thread with PARI running can give it.
pari_global_state sharedState{};

bool StartHere() {
  return TrappedStart(kPariStackBytes, [] {
    // Without INIT_JMPm, which would put back PARI's recovery that ends the
    // process; without PARI's signal handlers, so that the program's own
    // handling of signals stays as it is; without PARI's GMP allocators, so
    // that other users of GMP in the process keep theirs; and without its
    // thread pool: a proof on many threads costs more CPU than it saves once
    // every core factors.
    pari_init_opts(kPariStackBytes, 0, INIT_DFTm | INIT_noINTGMPm | INIT_noIMTm);
    pari_mt_nbthreads = 1;
    pari_mt_init();
    pari_thread probe;
    pari_thread_alloc(&probe, kProbeStackBytes, nullptr);
    sharedState = probe.gs;
    pari_thread_free(&probe);
  });
}

// PARI's start leaves state in the starting thread's own variables, which
// must outlive every thread that uses PARI: it starts on a thread of its
// own, which then sleeps, with every signal blocked, for the life of the
// process.
struct HomeStart {
  std::mutex mutex;
  std::condition_variable ended;
  bool done = false;
  bool started = false;
};

void* PariHome(void* argument) {
  sigset_t every;
  sigfillset(&every);
  pthread_sigmask(SIG_BLOCK, &every, nullptr);
  auto& start = *static_cast<HomeStart*>(argument);
  const bool started = StartHere();
  {
    // Notified under the lock: once it is released the waiter may be gone.
    const std::lock_guard lock(start.mutex);
    start.started = started;
    start.done = true;
    start.ended.notify_one();
  }
  for (;;) pause();
}

// The home thread's C stack: it only starts PARI.
constexpr std::size_t kHomeStackBytes = std::size_t{1} << 20;

bool StartProcess() {
  HomeStart start;
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kHomeStackBytes);
  pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
  pthread_t home{};
  const int error = pthread_create(&home, &attributes, &PariHome, &start);
  pthread_attr_destroy(&attributes);
  if (error != 0) return false;
  std::unique_lock lock(start.mutex);
  start.ended.wait(lock, [&] { return start.done; });
  return start.started;
}

enum class ThreadState { kUntried, kReady, kFailed };

// One thread's PARI stack, closed and freed when the thread ends.
struct ThreadPari {
  ThreadState state = ThreadState::kUntried;
  std::size_t stackBytes = kPariStackBytes;
  pari_thread thread{};

  ThreadPari() = default;
  ThreadPari(const ThreadPari&) = delete;
  ThreadPari& operator=(const ThreadPari&) = delete;
  ~ThreadPari() {
    if (state != ThreadState::kReady) return;
    pari_thread_close();
    pari_thread_free(&thread);
  }
};

thread_local ThreadPari threadPari;

ThreadState ThreadStart() {
  const std::lock_guard lock(startMutex);
  static const bool processStarted = StartProcess();
  if (!processStarted) return ThreadState::kFailed;
  pari_thread& thread = threadPari.thread;
  const std::size_t bytes = threadPari.stackBytes;
  if (!TrappedStart(bytes, [&] { pari_thread_alloc(&thread, bytes, nullptr); })) return ThreadState::kFailed;
  thread.gs = sharedState;
  if (!TrappedStart(0, [&] { pari_thread_start(&thread); })) {
    pari_thread_free(&thread);
    return ThreadState::kFailed;
  }
  return ThreadState::kReady;
}

}  // namespace

bool PariReadyOnThisThread() {
  if (threadPari.state == ThreadState::kUntried) {
    threadPari.state = ThreadStart();
    if (threadPari.state == ThreadState::kFailed) startFailed = true;
  }
  return threadPari.state == ThreadState::kReady;
}

void SetThreadPariStackBytes(std::size_t bytes) { threadPari.stackBytes = bytes; }

bool PariStartFailed() { return startFailed; }

}  // namespace quorbel
