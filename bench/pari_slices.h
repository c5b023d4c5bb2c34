#pragma once

#include <pari/pari.h>
#include <pthread.h>
#include <sys/resource.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

#include "pari_factoring.h"

namespace quorbel {

// Wall and CPU seconds of a run on several threads.
struct SliceTimes {
  double seconds = 0;
  double cpuSeconds = 0;
};

// The user and system seconds of the whole process so far.
inline double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

namespace slices {

struct Slice {
  const std::vector<std::string>* numbers = nullptr;
  std::size_t first = 0;
  std::size_t step = 1;
  pari_thread pari{};
};

inline void* FactorSlice(void* argument) {
  Slice& slice = *static_cast<Slice*>(argument);
  pari_thread_start(&slice.pari);
  for (std::size_t k = slice.first; k < slice.numbers->size(); k += slice.step) {
    if (!PariFactorProven((*slice.numbers)[k].c_str())) {
      std::fprintf(stderr, "PARI could not prove %s\n", (*slice.numbers)[k].c_str());
    }
  }
  pari_thread_close();
  return nullptr;
}

}  // namespace slices

// PARI's factorization and proof of the numbers on `threads` threads, the
// k-th thread on every threads-th number from the k-th, with nothing handed
// over between them: what the machine gives at that many cores for this
// kind of work without the program. Each thread has its own 8 MiB PARI stack
// and C stack, as the program's workers do. PARI must be started, and no
// other thread of the process may be busy meanwhile.
inline SliceTimes FactorInSlices(const std::vector<std::string>& numbers, int threads) {
  constexpr std::size_t kStackBytes = std::size_t{8} << 20;
  std::vector<slices::Slice> parts(static_cast<std::size_t>(threads));
  std::vector<pthread_t> handles(parts.size());
  const double cpuBefore = ProcessCpuSeconds();
  const auto start = std::chrono::steady_clock::now();
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, kStackBytes);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    parts[k].numbers = &numbers;
    parts[k].first = k;
    parts[k].step = parts.size();
    pari_thread_alloc(&parts[k].pari, kStackBytes, nullptr);
    pthread_create(&handles[k], &attributes, &slices::FactorSlice, &parts[k]);
  }
  pthread_attr_destroy(&attributes);
  for (std::size_t k = 0; k < parts.size(); ++k) {
    pthread_join(handles[k], nullptr);
    pari_thread_free(&parts[k].pari);
  }
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {elapsed.count(), ProcessCpuSeconds() - cpuBefore};
}

}  // namespace quorbel
