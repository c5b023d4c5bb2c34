#pragma once

#include <benchmark/benchmark.h>

#include "factorization/pari_library.h"

namespace quorbel {

// A benchmark program's main for benchmarks that call PARI on the main
// thread: PARI started as the program starts it, then every benchmark.
inline int RunPariBenchmarks(int argc, char** argv) {
  if (!PariReadyOnThisThread()) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace quorbel
