#include "cli/line_pipeline.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#include "cli/interrupt_flag.h"
#include "cli/interrupts_blocked.h"
#include "factorization/factoring_thread.h"

namespace quorbel {
namespace {

// How long a wait may go before the interrupt flag is looked at.
constexpr auto kInterruptPoll = std::chrono::milliseconds(50);
// The most lines a worker takes at once.
constexpr std::size_t kMostLinesTaken = 16;

struct Line {
  std::uint64_t position;
  std::string text;
};

// The lines between reading and printing, shared by the reading thread and
// the workers; a worker that finds the oldest reports done prints them.
class Batch {
 public:
  Batch(const LineToOutput& report, int workers, OutputSink& sink)
      : report_(report),
        workers_(static_cast<std::size_t>(workers)),
        capacity_(static_cast<std::size_t>(workers) * kLinesInFlightPerWorker),
        sink_(sink) {
    givenBack_.reserve(workers_);
    toPrint_.reserve(capacity_);
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;
  // Stops the workers, which threads_ then waits for, also when the
  // reading thread leaves by an exception.
  ~Batch();

  // Waits for room, then hands the lines to the workers; false once the
  // batch stops. Rethrows what stopped the reading thread, which factors
  // the lines itself once no worker is left.
  bool Add(std::vector<std::string>& texts);
  // No more lines: the workers finish those they have, then end, and the
  // reading thread factors what workers that failed left. Rethrows what
  // stopped the printing or the reading thread, such as a lack of memory.
  void Close();

 private:
  void Work();
  bool TakeAndReport(std::vector<Line>& taken, std::unique_lock<std::mutex>& lock);
  void ReportWaitingHere(std::unique_lock<std::mutex>& lock);
  std::exception_ptr ReportLine(const Line& line, bool& kept, std::unique_lock<std::mutex>& lock);
  void PrintDone(std::unique_lock<std::mutex>& lock);
  bool StartWorker();
  bool LinesWaiting() const { return !waiting_.empty() || !givenBack_.empty(); }

  const LineToOutput& report_;
  std::size_t workers_;  // fewer once the system refuses to start one, or one fails
  const std::size_t capacity_;
  OutputSink& sink_;

  std::mutex mutex_;
  std::condition_variable lineWaiting_;
  std::condition_variable roomMade_;
  std::deque<Line> waiting_;                         // read, not yet taken by a worker
  std::deque<std::optional<LineOutput>> unprinted_;  // from the oldest unprinted line on
  std::uint64_t firstUnprinted_ = 0;
  std::uint64_t nextPosition_ = 0;
  std::size_t idleWorkers_ = 0;
  std::size_t liveWorkers_ = 0;  // started and not failed
  // The lines each failed worker had taken and not reported, for the
  // others; room for one set per worker is made beforehand, as a worker
  // fails for want of memory.
  std::vector<std::vector<Line>> givenBack_;
  bool printing_ = false;
  std::vector<LineOutput> toPrint_;  // taken from unprinted_ by a printer
  std::size_t printed_ = 0;          // of toPrint_, into the sink
  bool readerWaiting_ = false;
  bool closed_ = false;
  bool stopped_ = false;
  std::exception_ptr failure_;  // what stopped the printing, rethrown by Close()
  std::vector<std::unique_ptr<FactoringThread>> threads_;
};

bool Batch::Add(std::vector<std::string>& texts) {
  std::unique_lock lock(mutex_);
  if (unprinted_.size() + texts.size() > capacity_) {
    // Waits until half the lines are printed, not for each one.
    readerWaiting_ = true;
    while (!stopped_ && liveWorkers_ > 0 && unprinted_.size() > capacity_ / 2) {
      roomMade_.wait_for(lock, kInterruptPoll);
      if (InterruptRequested()) stopped_ = true;
      // Reports a failed printer left, with nobody printing.
      if (!toPrint_.empty()) PrintDone(lock);
    }
    readerWaiting_ = false;
  }
  if (stopped_) return false;
  for (std::string& text : texts) {
    waiting_.push_back({nextPosition_++, std::move(text)});
    unprinted_.emplace_back();
  }
  while (threads_.size() < workers_ && idleWorkers_ < waiting_.size()) {
    if (!StartWorker()) break;
  }
  if (liveWorkers_ == 0) {
    ReportWaitingHere(lock);
    return !stopped_;
  }
  // One worker is woken; each woken worker wakes the next while lines wait.
  if (idleWorkers_ > 0) lineWaiting_.notify_one();
  return true;
}

// With no worker left, the reading thread factors the lines itself, in
// turn, those failed workers gave back first; its own failure stops the
// batch.
void Batch::ReportWaitingHere(std::unique_lock<std::mutex>& lock) {
  while (!stopped_ && LinesWaiting()) {
    Line line;
    if (!givenBack_.empty()) {
      std::vector<Line>& lines = givenBack_.back();
      line = std::move(lines.front());
      lines.erase(lines.begin());
      if (lines.empty()) givenBack_.pop_back();
    } else {
      line = std::move(waiting_.front());
      waiting_.pop_front();
    }
    bool kept = false;
    if (const std::exception_ptr failure = ReportLine(line, kept, lock)) std::rethrow_exception(failure);
    if (InterruptRequested()) stopped_ = true;
  }
}

// False when the system has no room for another thread: the batch goes on
// with the workers it has.
bool Batch::StartWorker() {
  const InterruptsBlocked blocked;
  ++idleWorkers_;  // from its start, until it takes lines
  bool started = true;
  try {
    threads_.push_back(std::make_unique<FactoringThread>([this] { Work(); }));
    ++liveWorkers_;
  } catch (const std::exception&) {  // RunError(OutOfMemory), or no memory for its parts
    --idleWorkers_;
    workers_ = threads_.size();
    started = false;
  }
  return started;
}

Batch::~Batch() {
  {
    std::lock_guard lock(mutex_);
    stopped_ = true;
    closed_ = true;
  }
  lineWaiting_.notify_all();
}

void Batch::Close() {
  {
    std::lock_guard lock(mutex_);
    closed_ = true;
  }
  lineWaiting_.notify_all();
  for (auto& thread : threads_) thread->Join();
  if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
  std::unique_lock lock(mutex_);
  ReportWaitingHere(lock);
  PrintDone(lock);
}

// A worker that cannot make a report, not even as its number's error (no
// memory left for it), gives its lines back and ends; the others, or the
// reading thread, take them. A failure to print stops the batch, so that
// nobody waits for the reports it held.
void Batch::Work() {
  std::vector<Line> taken;
  bool failed = false;
  try {
    taken.reserve(kMostLinesTaken);  // so that taking lines allocates nothing
  } catch (const std::bad_alloc&) {
    failed = true;
  }
  std::unique_lock lock(mutex_);
  if (failed) {
    --idleWorkers_;
  } else {
    try {
      failed = !TakeAndReport(taken, lock);
    } catch (...) {
      if (!lock.owns_lock()) lock.lock();
      if (!failure_) failure_ = std::current_exception();
      stopped_ = true;
    }
    if (!taken.empty()) givenBack_.push_back(std::move(taken));
  }
  if (failed) {
    --liveWorkers_;
    workers_ = threads_.size();
  }
  lock.unlock();
  lineWaiting_.notify_all();
  roomMade_.notify_all();
}

// Takes lines and reports them until the batch ends; false, with the
// lines not reported left in taken, when a report cannot be made or
// printed.
bool Batch::TakeAndReport(std::vector<Line>& taken, std::unique_lock<std::mutex>& lock) {
  while (true) {
    lineWaiting_.wait(lock, [this] { return stopped_ || closed_ || LinesWaiting(); });
    if (InterruptRequested()) stopped_ = true;
    if (stopped_ || !LinesWaiting()) return true;
    --idleWorkers_;
    if (!givenBack_.empty()) {
      taken = std::move(givenBack_.back());
      givenBack_.pop_back();
    } else {
      // An even share of the waiting lines, so that short numbers cost few
      // hand-overs and long ones spread over the workers.
      const std::size_t share = std::min((waiting_.size() + liveWorkers_ - 1) / liveWorkers_, kMostLinesTaken);
      taken.assign(std::make_move_iterator(waiting_.begin()), std::make_move_iterator(waiting_.begin() + share));
      waiting_.erase(waiting_.begin(), waiting_.begin() + share);
    }
    if (LinesWaiting() && idleWorkers_ > 0) lineWaiting_.notify_one();
    std::size_t reported = 0;
    while (reported < taken.size() && !stopped_) {
      bool kept = false;
      const bool failed = ReportLine(taken[reported], kept, lock) != nullptr;
      if (kept) ++reported;
      if (failed) {
        taken.erase(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(reported));
        return false;
      }
    }
    taken.clear();
    ++idleWorkers_;
  }
}

// Factors one line with the mutex let go, keeps its report in its place
// (kept) and prints what is done. Gives what kept the report from being
// made or printed, if anything.
std::exception_ptr Batch::ReportLine(const Line& line, bool& kept, std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  std::optional<LineOutput> finished;
  std::exception_ptr failure;
  try {
    finished = report_(line.text, line.position);
  } catch (...) {
    failure = std::current_exception();
  }
  lock.lock();
  kept = failure == nullptr;
  if (!kept) return failure;
  unprinted_[line.position - firstUnprinted_] = std::move(finished);
  try {
    PrintDone(lock);
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

// Unless another thread is printing, prints every report from the oldest
// unprinted on that is done, the mutex let go while it writes. The reports
// it takes wait in toPrint_, in room made beforehand, so that a printer
// that fails for want of memory leaves them to the next one.
void Batch::PrintDone(std::unique_lock<std::mutex>& lock) {
  if (printing_) return;
  printing_ = true;
  while (!stopped_) {
    while (toPrint_.size() < toPrint_.capacity() && !unprinted_.empty() && unprinted_.front()) {
      toPrint_.push_back(std::move(*unprinted_.front()));
      unprinted_.pop_front();
      ++firstUnprinted_;
    }
    if (toPrint_.empty()) break;
    lock.unlock();
    bool written = true;
    std::exception_ptr failure;
    try {
      for (; printed_ < toPrint_.size(); ++printed_) {
        const LineOutput& report = toPrint_[printed_];
        if (report.interrupted || InterruptRequested() || !sink_.Print(report)) {
          written = false;
          break;
        }
      }
      if (written) written = sink_.Flush();
    } catch (...) {
      failure = std::current_exception();
    }
    lock.lock();
    if (failure) {
      printing_ = false;
      std::rethrow_exception(failure);
    }
    toPrint_.clear();
    printed_ = 0;
    if (!written) stopped_ = true;
    if (readerWaiting_ && unprinted_.size() <= capacity_ / 2) roomMade_.notify_one();
  }
  printing_ = false;
  if (stopped_) lineWaiting_.notify_all();
}

}  // namespace

void OutputInTurn(const LineSource& source, const LineToOutput& report, OutputSink& sink) {
  std::uint64_t position = 0;
  while (const std::optional<std::string> line = source.next()) {
    if (InterruptRequested()) return;
    const LineOutput finished = report(*line, position++);
    if (finished.interrupted || InterruptRequested() || !sink.Print(finished) || !sink.Flush()) return;
  }
}

void OutputInParallel(const LineSource& source, const LineToOutput& report, int workers, OutputSink& sink) {
  Batch batch(report, workers, sink);
  // Lines that have already arrived go over together, in one hand-over.
  std::vector<std::string> lines;
  bool ended = false;
  while (!ended && !InterruptRequested()) {
    lines.clear();
    do {
      std::optional<std::string> line = source.next();
      ended = !line;
      if (line) lines.push_back(std::move(*line));
    } while (!ended && lines.size() < kMostLinesTaken && source.ready());
    if (lines.empty() || InterruptRequested() || !batch.Add(lines)) break;
  }
  batch.Close();
}

}  // namespace quorbel
