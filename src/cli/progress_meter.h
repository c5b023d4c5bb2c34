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

namespace quorbel {

// Where one thread's searches publish their candidate counts: written only
// by that thread, once per candidate, read by the meter at each draw.
struct alignas(64) CandidateSlot {
  std::atomic<std::uint64_t> total{0};  // every candidate of this thread's searches so far
  std::uint64_t finished = 0;           // those of its searches that have ended
  std::uint64_t current = 0;            // those of the search running now

  void Publish(std::uint64_t count) {
    current = count;
    total.store(finished + count, std::memory_order_relaxed);
  }
  void EndSearch() {
    finished += current;
    current = 0;
  }
};

// The progress line of a run on a terminal: the numbers done of those read
// and their rate when there are several, the candidates evaluated and
// their rate while a search counts them (as the window's strip and tool
// tip do). Drawn at most once per kRedrawInterval, each draw over the last.
class ProgressMeter {
 public:
  using Clock = std::function<std::chrono::steady_clock::time_point()>;
  using Write = std::function<void(std::string_view)>;
  static constexpr std::chrono::milliseconds kRedrawInterval{100};

  ProgressMeter(Write write, Clock now) : write_(std::move(write)), now_(std::move(now)), start_(now_()) {}

  void LineRead() { read_.fetch_add(1, std::memory_order_relaxed); }
  void ReportDone() { done_.fetch_add(1, std::memory_order_relaxed); }
  // The calling thread's slot, the same for every search it runs.
  CandidateSlot& SlotOfThisThread();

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
  Write write_;
  Clock now_;
  const std::chrono::steady_clock::time_point start_;
  std::chrono::steady_clock::time_point lastDraw_ = start_;
  std::atomic<std::uint64_t> read_{0};
  std::atomic<std::uint64_t> done_{0};
  void EraseLocked();

  std::mutex mutex_;  // the terminal line and the slots
  bool drawn_ = false;
  std::deque<CandidateSlot> slots_;
  std::vector<std::thread::id> owners_;  // of slots_, in order
};

}  // namespace quorbel
