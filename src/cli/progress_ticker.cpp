/*
 * Drives the meter from a second thread. The destructor stops and joins that thread before it
 * erases the line, so no later Tick can draw the line again.
 */
#include "cli/progress_ticker.h"

#include <system_error>

#include "cli/interrupts_blocked.h"

namespace quorbel {

ProgressTicker::ProgressTicker(ProgressMeter& meter) : meter_(meter) {
  const InterruptsBlocked blocked;
  try {
    thread_ = std::thread([this] { Run(); });
  } catch (const std::system_error&) {
    // No thread to spare: no progress.
  }
}

ProgressTicker::~ProgressTicker() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopRequested_.notify_one();
  if (thread_.joinable()) thread_.join();
  meter_.Erase();
}

void ProgressTicker::Run() {
  std::unique_lock lock(mutex_);
  while (!stopRequested_.wait_for(lock, ProgressMeter::kRedrawInterval, [this] { return stopping_; })) {
    // Unlocked during the draw, so that the destructor can set stopping_ without waiting for it.
    lock.unlock();
    meter_.Tick();
    lock.lock();
  }
}

}  // namespace quorbel
