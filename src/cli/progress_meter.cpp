/*
 * Keeps one line of counts and rates up to date on the terminal. Search threads store their
 * candidate totals in slots of their own without the lock, and Tick sums the slots and redraws the
 * line. Time spent waiting for input with every number read already reported is idle and left out
 * of the rates: InputWaitStarted or ReportDone begins it, whichever comes last, and InputWaitEnded
 * closes it. The mutex covers the idle state, the slot table and the drawing.
 */
#include "cli/progress_meter.h"

#include <algorithm>
#include <cstdio>

#include "cli/command_line_phrases.h"
#include "engine/run_phrases.h"
#include "numbers/whole_number_text.h"

namespace quorbel {
namespace {

// Per second over the time worked; 0 before any time has passed. Shown to
// `decimals` places, or to three figures once a double's digits would no
// longer all be true.
std::string RateText(UInt128 count, std::chrono::duration<double> worked, int decimals) {
  const double rate = worked.count() > 0 ? static_cast<double>(count) / worked.count() : 0;
  char text[40];
  // The limit also keeps the text within its buffer, as %f could write 39 digits for a count near
  // 2^128.
  if (rate < 1e15) {
    std::snprintf(text, sizeof text, "%.*f/s", decimals, rate);
  } else {
    std::snprintf(text, sizeof text, "%.3g/s", rate);
  }
  return text;
}

}  // namespace

// The version is odd while the two halves are being replaced, which tells a reader to try again.
// It is raised by a plain load and store, so a slot can have only one writing thread.
void CandidateSlot::Store(UInt128 total) {
  const std::uint32_t version = version_.load(std::memory_order_relaxed);
  version_.store(version + 1, std::memory_order_relaxed);
  std::atomic_thread_fence(std::memory_order_release);
  low_.store(LowWord(total), std::memory_order_relaxed);
  high_.store(HighWord(total), std::memory_order_relaxed);
  version_.store(version + 2, std::memory_order_release);
}

// Retries until both halves come from one Store. Otherwise a step from 2^64 - 1 to 2^64 could be
// read as 0, the new low half with the old high one.
UInt128 CandidateSlot::Total() const {
  while (true) {
    const std::uint32_t before = version_.load(std::memory_order_acquire);
    const std::uint64_t low = low_.load(std::memory_order_relaxed);
    const std::uint64_t high = high_.load(std::memory_order_relaxed);
    std::atomic_thread_fence(std::memory_order_acquire);
    if (before % 2 == 0 && version_.load(std::memory_order_relaxed) == before) {
      return (UInt128{high} << 64) | low;
    }
  }
}

// A thread gets the same slot at each call. The reference is used after the lock is released, so
// slots_ must not move its elements as it grows.
CandidateSlot& ProgressMeter::SlotOfThisThread() {
  const std::lock_guard lock(mutex_);
  const std::thread::id self = std::this_thread::get_id();
  for (std::size_t k = 0; k < owners_.size(); ++k) {
    if (owners_[k] == self) return slots_[k];
  }
  owners_.push_back(self);
  return slots_.emplace_back();
}

void ProgressMeter::ReportDone() {
  const std::uint64_t done = done_.fetch_add(1, std::memory_order_relaxed) + 1;
  const std::lock_guard lock(mutex_);
  // Covers a wait that began while work was left: with 3 read and 2 done, the third report starts
  // the idle time.
  if (waiting_ && !idle_ && done == read_.load(std::memory_order_relaxed)) StartIdleLocked(now_());
}

void ProgressMeter::InputWaitStarted() {
  const std::lock_guard lock(mutex_);
  waiting_ = true;
  if (done_.load(std::memory_order_relaxed) == read_.load(std::memory_order_relaxed)) StartIdleLocked(now_());
}

void ProgressMeter::InputWaitEnded() {
  const std::lock_guard lock(mutex_);
  waiting_ = false;
  if (!idle_) return;
  idle_ = false;
  const auto now = now_();
  idleTotal_ += now - idleSince_;
  // Only a long pause restarts the delay before the line is shown; a short one leaves workSince_
  // alone, so steady input cannot keep the line hidden.
  if (now - idleSince_ >= kWorthWatching) workSince_ = now;
}

void ProgressMeter::StartIdleLocked(std::chrono::steady_clock::time_point now) {
  idle_ = true;
  idleSince_ = now;
  EraseLocked();
}

std::string ProgressMeter::Line() {
  const std::lock_guard lock(mutex_);
  return LineLocked(now_());
}

std::string ProgressMeter::LineLocked(std::chrono::steady_clock::time_point now) {
  const std::chrono::steady_clock::duration idleNow = idle_ ? now - idleSince_ : std::chrono::steady_clock::duration{};
  // An idle stretch still open is not in idleTotal_ yet, so it is taken off here. After 10 s with
  // 4 s idle, 12 reports show as 2.0/s.
  const std::chrono::duration<double> worked = now - start_ - idleTotal_ - idleNow;
  UInt128 candidates = 0;
  for (const CandidateSlot& slot : slots_) candidates += slot.Total();
  const std::uint64_t read = read_.load(std::memory_order_relaxed);
  const std::uint64_t done = done_.load(std::memory_order_relaxed);
  std::string line;
  if (read > 1) {
    line = Filled(kCommandLinePhrases.numbersDone, {std::to_string(done), std::to_string(read)}) +
           RateText(done, worked, 1);
  }
  if (candidates > 0) {
    if (!line.empty()) line += "; ";
    line += WholeNumberText(candidates) + kRunPhrases.candidatesCounted + std::string(", ") +
            RateText(candidates, worked, 0);
  }
  return line;
}

void ProgressMeter::Tick() {
  const auto now = now_();
  // lastDraw_ is used before the lock is taken, so calls to Tick must not overlap.
  if (now - lastDraw_ < kRedrawInterval) return;
  lastDraw_ = now;
  const std::lock_guard lock(mutex_);
  if (idle_ || now - workSince_ < kWorthWatching) return;
  std::string line = LineLocked(now);
  if (line.empty()) return;
  // One column short of the width: a line that fills the last column
  // leaves the cursor waiting to wrap on some terminals.
  const int width = width_ ? width_() : 0;
  if (width > 0) line.resize(std::min(line.size(), static_cast<std::size_t>(width - 1)));
  // Back to the line's start, the line, and the rest of the last one erased.
  write_("\r" + line + "\x1b[K");
  drawn_ = true;
}

void ProgressMeter::Erase() {
  const std::lock_guard lock(mutex_);
  EraseLocked();
}

// The lock is held throughout write, so that no Tick can draw into the middle of its output; write
// must not call this meter's locking methods.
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
