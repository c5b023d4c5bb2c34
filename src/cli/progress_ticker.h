#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

#include "cli/progress_meter.h"

namespace quorbel {

// Ticks a progress meter every redraw interval on a thread of its own, from
// its construction to its destruction, which erases the line. Without a
// thread (the system has none to give) the run goes on without progress.
class ProgressTicker {
 public:
  explicit ProgressTicker(ProgressMeter& meter);
  ProgressTicker(const ProgressTicker&) = delete;
  ProgressTicker& operator=(const ProgressTicker&) = delete;
  ~ProgressTicker();

 private:
  void Run();

  ProgressMeter& meter_;
  std::mutex mutex_;
  std::condition_variable stopRequested_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quorbel
