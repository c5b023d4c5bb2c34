#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "numbers/whole_numbers.h"

namespace quorbel {

// Where one thread's searches publish their candidate counts: written only
// by that thread, once per candidate, read by the meter at each draw. A
// count past 2^64 (an exponent text's search) is kept whole: the two words
// are written under a version that the reader checks, so that it never
// pairs one count's low word with another's high word.
class alignas(64) CandidateSlot {
 public:
  void Publish(UInt128 count) {
    current_ = count;
    Store(finished_ + count);
  }
  void EndSearch() {
    finished_ += current_;
    current_ = 0;
  }
  // Every candidate of this thread's searches so far; from any thread.
  UInt128 Total() const;

 private:
  void Store(UInt128 total);

  std::atomic<std::uint32_t> version_{0};  // odd while a store is under way
  std::atomic<std::uint64_t> low_{0};
  std::atomic<std::uint64_t> high_{0};
  UInt128 finished_ = 0;  // those of its searches that have ended
  UInt128 current_ = 0;   // those of the search running now
};

// The progress line of a run on a terminal: the numbers done of those read
// and their rate when there are several, the candidates evaluated and
// their rate while a search counts them (as the window's strip and tool
// tip do). Drawn at most once per kRedrawInterval, each draw over the last,
// cut to the terminal's width so that it never wraps.
//
// While the program waits for input with every number read reported, it
// is idle: the line is off the terminal, so that typed text starts on a
// clean row, and the time does not count in the rates. The line is drawn
// only once work has gone on for kWorthWatching; a wait of that long
// starts the count again, so a number typed and answered at once shows none.
class ProgressMeter {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using Write = std::function<void(std::string_view)>;
  // The terminal's columns, or 0 when it has no width.
  using Width = std::function<int()>;
  static constexpr std::chrono::milliseconds kRedrawInterval{100};
  static constexpr std::chrono::milliseconds kWorthWatching{1000};

  ProgressMeter(Write write, Clock now, Width width = {})
      : write_(std::move(write)), now_(std::move(now)), width_(std::move(width)), start_(now_()) {}

  void LineRead() { read_.fetch_add(1, std::memory_order_relaxed); }
  void ReportDone();
  // The calling thread's slot, the same for every search it runs.
  CandidateSlot& SlotOfThisThread();

  // Around a wait for input that has not yet arrived.
  void InputWaitStarted();
  void InputWaitEnded();

  // Draws the line when kRedrawInterval has passed since the last draw.
  void Tick();
  // Takes the line off the terminal at the run end.
  void Erase();
  // Runs write, which writes other text to the terminal, with the line
  // taken off it; the next Tick draws it again.
  void WhileErased(const std::function<void()>& write);
  // The line as it reads now, "" when there is nothing to show.
  std::string Line();

 private:
  std::string LineLocked(std::chrono::steady_clock::time_point now);
  void EraseLocked();
  void StartIdleLocked(std::chrono::steady_clock::time_point now);

  Write write_;
  Clock now_;
  Width width_;
  const std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDraw_ = start_;
  std::atomic<std::uint64_t> read_{0};
  std::atomic<std::uint64_t> done_{0};

  std::mutex mutex_;  // the terminal line, the slots and the waits
  bool drawn_ = false;
  bool waiting_ = false;  // for input
  bool idle_ = false;     // waiting, with every number read reported
  std::chrono::steady_clock::time_point idleSince_ = start_;
  std::chrono::steady_clock::duration idleTotal_{};
  std::chrono::steady_clock::time_point workSince_ = start_;  // the current stretch of work
  std::deque<CandidateSlot> slots_;
  std::vector<std::thread::id> owners_;  // of slots_, in order
};

}  // namespace quorbel
