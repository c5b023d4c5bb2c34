#include "cli/progress_meter.h"

#include <cstdio>

#include "engine/run_phrases.h"

namespace quorbel {
namespace {

// Per second over the whole run; 0 before any time has passed.
double Rate(std::uint64_t count, std::chrono::duration<double> elapsed) {
  return elapsed.count() > 0 ? static_cast<double>(count) / elapsed.count() : 0;
}

}  // namespace

CandidateSlot& ProgressMeter::SlotOfThisThread() {
  const std::lock_guard lock(mutex_);
  const std::thread::id self = std::this_thread::get_id();
  for (std::size_t k = 0; k < owners_.size(); ++k) {
    if (owners_[k] == self) return slots_[k];
  }
  owners_.push_back(self);
  return slots_.emplace_back();
}

std::string ProgressMeter::Line() {
  const std::chrono::duration<double> elapsed = now_() - start_;
  std::uint64_t candidates = 0;
  {
    const std::lock_guard lock(mutex_);
    for (const CandidateSlot& slot : slots_) candidates += slot.total.load(std::memory_order_relaxed);
  }
  const std::uint64_t read = read_.load(std::memory_order_relaxed);
  const std::uint64_t done = done_.load(std::memory_order_relaxed);
  char text[160] = "";
  int length = 0;
  if (read > 1) {
    length = std::snprintf(text, sizeof text, "%llu of %llu numbers, %.1f/s", static_cast<unsigned long long>(done),
                           static_cast<unsigned long long>(read), Rate(done, elapsed));
  }
  if (candidates > 0) {
    std::snprintf(text + length, sizeof text - static_cast<std::size_t>(length), "%s%llu%s, %.0f/s",
                  length > 0 ? "; " : "", static_cast<unsigned long long>(candidates), kRunPhrases.candidatesCounted,
                  Rate(candidates, elapsed));
  }
  return text;
}

void ProgressMeter::Tick() {
  const auto now = now_();
  if (now - lastDraw_ < kRedrawInterval) return;
  lastDraw_ = now;
  const std::string line = Line();
  if (line.empty()) return;
  const std::lock_guard lock(mutex_);
  // Back to the line's start, the line, and the rest of the last one erased.
  write_("\r" + line + "\x1b[K");
  drawn_ = true;
}

void ProgressMeter::Erase() {
  const std::lock_guard lock(mutex_);
  EraseLocked();
}

void ProgressMeter::WhileErased(const std::function<void()>& write) {
  const std::lock_guard lock(mutex_);
  EraseLocked();
  write();
}

void ProgressMeter::EraseLocked() {
  if (!drawn_) return;
  write_("\r\x1b[K");
  drawn_ = false;
}

}  // namespace quorbel
