#include "factorization/pari_library.h"

#include <dlfcn.h>
#include <pthread.h>
#include <sys/mman.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <mutex>
#include <new>

#include "factorization/module_path.h"

namespace quorbel {
namespace {

// The address space PARI's start maps: the module with PARI and GMP (about
// 14 MiB), the process's PARI stack and PARI's tables.
constexpr std::size_t kStartAddressBytes = kPariStackBytes + (std::size_t{18} << 20);
// The home thread's C stack: it only loads and starts PARI.
constexpr std::size_t kHomeStackBytes = std::size_t{1} << 20;

// Loads the module (never closed: PARI's state lives as long as the
// process); null when it cannot be loaded, or its path not even made for
// want of memory.
const PariModule* LoadModule() {
  void* handle = nullptr;
  try {
    handle = dlopen(ModulePath(QUORBEL_PARI_MODULE).c_str(), RTLD_NOW | RTLD_LOCAL);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
  if (handle == nullptr) return nullptr;
  using Entry = decltype(&quorbel_pari_module);
  const auto entry = reinterpret_cast<Entry>(dlsym(handle, "quorbel_pari_module"));
  return entry == nullptr ? nullptr : entry();
}

LibraryStart LoadAndStart(const PariModule*& loaded) {
  loaded = LoadModule();
  if (loaded == nullptr) return LibraryStart::kNoRoom;
  return loaded->startProcess(kPariStackBytes);
}

// The thread PARI starts on when another thread than the main one needs it
// first. PARI's start leaves state in the starting thread's own variables,
// which must outlive every thread that uses PARI: the home thread lives,
// with every signal blocked, as long as the process, and starts PARI when
// asked. Until then it holds the address space the start will use.
class Home {
 public:
  bool Made() const { return made_; }

  // Starts the thread and makes the reserve; false when the system has no
  // room for the thread.
  bool Make() {
    if (made_) return true;
    Reserve();
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kHomeStackBytes);
    pthread_attr_setdetachstate(&attributes, PTHREAD_CREATE_DETACHED);
    pthread_t thread{};
    made_ = pthread_create(&thread, &attributes, &Home::Run, this) == 0;
    pthread_attr_destroy(&attributes);
    if (!made_) Release();
    return made_;
  }

  // Has the home thread load and start PARI, and waits for it.
  LibraryStart Start(const PariModule*& loaded) {
    std::unique_lock lock(mutex_);
    answered_ = false;
    asked_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return answered_; });
    loaded = loaded_;
    return answer_;
  }

 private:
  static void* Run(void* argument) {
    sigset_t every;
    sigfillset(&every);
    pthread_sigmask(SIG_BLOCK, &every, nullptr);
    static_cast<Home*>(argument)->Serve();
    return nullptr;
  }

  [[noreturn]] void Serve() {
    for (;;) {
      std::unique_lock lock(mutex_);
      changed_.wait(lock, [this] { return asked_; });
      asked_ = false;
      Release();
      const LibraryStart answer = LoadAndStart(loaded_);
      // Room for a later try, when this one found none.
      if (answer == LibraryStart::kNoRoom) Reserve();
      answer_ = answer;
      answered_ = true;
      changed_.notify_all();
    }
  }

  void Reserve() {
    reserve_ = mmap(nullptr, kStartAddressBytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
  }

  void Release() {
    if (reserve_ != MAP_FAILED) munmap(reserve_, kStartAddressBytes);
    reserve_ = MAP_FAILED;
  }

  bool made_ = false;  // read and set only under startMutex
  std::mutex mutex_;
  std::condition_variable changed_;
  bool asked_ = false;
  bool answered_ = false;
  LibraryStart answer_ = LibraryStart::kNoRoom;
  const PariModule* loaded_ = nullptr;
  void* reserve_ = MAP_FAILED;
};

// Never destroyed: its thread waits on it until the process ends.
Home& TheHome() {
  static Home* const home = new Home;
  return *home;
}

enum class ProcessState { kUntried, kReady, kFailed };

// Starts are taken one at a time: PARI's recovery from an error outside a
// trap is one callback for the whole process.
std::mutex startMutex;
ProcessState processState = ProcessState::kUntried;  // under startMutex
const PariModule* module = nullptr;                  // set once PARI runs
std::atomic<bool> startFailed = false;

enum class ThreadState { kUntried, kReady, kHoldsProcess, kFailed };

// One thread's PARI stack, closed and freed when the thread ends.
struct ThreadPari {
  ThreadState state = ThreadState::kUntried;
  std::size_t stackBytes = kPariStackBytes;

  ThreadPari() = default;
  ThreadPari(const ThreadPari&) = delete;
  ThreadPari& operator=(const ThreadPari&) = delete;
  ~ThreadPari() {
    if (state == ThreadState::kReady) module->endThread();
  }
};

thread_local ThreadPari threadPari;

bool IsMainThread() { return gettid() == getpid(); }

// How PARI's start went for the calling thread: a start that found no room
// leaves it untried.
ThreadState ThreadStart() {
  const std::lock_guard lock(startMutex);
  if (processState == ProcessState::kUntried) {
    Home& home = TheHome();
    // The main thread lives as long as the process, so that it can hold
    // PARI's state itself, unless a home was made for it already.
    const bool here = !home.Made() && IsMainThread();
    const PariModule* loaded = nullptr;
    LibraryStart start = LibraryStart::kNoRoom;
    if (here) {
      start = LoadAndStart(loaded);
    } else if (home.Make()) {
      start = home.Start(loaded);
    }
    if (start == LibraryStart::kNoRoom) return ThreadState::kUntried;
    if (start == LibraryStart::kFailed) {
      processState = ProcessState::kFailed;
      return ThreadState::kFailed;
    }
    module = loaded;
    processState = ProcessState::kReady;
    if (here) return ThreadState::kHoldsProcess;
  }
  if (processState == ProcessState::kFailed) return ThreadState::kFailed;
  switch (module->startThread(threadPari.stackBytes)) {
    case LibraryStart::kStarted: return ThreadState::kReady;
    case LibraryStart::kNoRoom: return ThreadState::kUntried;
    case LibraryStart::kFailed: break;
  }
  return ThreadState::kFailed;
}

}  // namespace

bool PariReadyOnThisThread() {
  if (threadPari.state == ThreadState::kUntried) {
    threadPari.state = ThreadStart();
    if (threadPari.state == ThreadState::kUntried || threadPari.state == ThreadState::kFailed) startFailed = true;
  }
  return threadPari.state == ThreadState::kReady || threadPari.state == ThreadState::kHoldsProcess;
}

void ReservePariStart() {
  const std::lock_guard lock(startMutex);
  if (processState == ProcessState::kUntried) TheHome().Make();
}

void SetThreadPariStackBytes(std::size_t bytes) { threadPari.stackBytes = bytes; }

bool PariStartFailed() { return startFailed; }

bool LibraryFactor(UInt128 n, LibraryFactors& factors, const char*& failure) {
  return module->factor(n, &factors, &failure);
}

}  // namespace quorbel
