#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>

namespace quorbel {

// Runs the registered benchmarks inside an application whose windows are
// offscreen unless a platform is named.
inline void RunOffscreenBenchmarks(int& argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}

}  // namespace quorbel
