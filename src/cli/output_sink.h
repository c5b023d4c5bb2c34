#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "cli/exit_status.h"
#include "cli/line_output.h"
#include "cli/progress_meter.h"

namespace quorbel {

// Standard output and standard error of a --report run: reports written
// whole, in the order given, and the exit status they add up to. Standard
// output is held until Flush() or until a report has something for standard
// error. A failed write is told on standard error once; nothing is written
// after it, nor after an interrupt, at which the output ends at a whole line.
class OutputSink {
 public:
  // headed(), asked at each report: whether each plain report goes under
  // its heading, the reports a blank line apart; never when empty.
  // progress, when given, counts each report done and is taken off the
  // terminal while the sink writes.
  explicit OutputSink(std::function<bool()> headed = {}, ProgressMeter* progress = nullptr)
      : headed_(std::move(headed)), progress_(progress) {}

  // False when a write failed or an interrupt stopped it, now or before.
  // std::bad_alloc, with nothing held, when there is no room for the report.
  bool Print(const LineOutput& report);
  bool Flush();
  ExitStatus Status() const { return writeFailed_ || someFailed_ ? kSomeFailed : kAllReported; }

 private:
  enum class Written { kAll, kStopped, kFailed };  // kFailed with errno set
  // Writes text to file, with the progress line off the terminal.
  Written Write(int file, std::string_view text);
  static Written WriteLines(int file, std::string_view text);

  std::function<bool()> headed_;
  ProgressMeter* progress_;
  bool printedReport_ = false;  // a report went to standard output
  std::string held_;
  bool writeFailed_ = false;
  bool closed_ = false;  // after a failed write or an interrupt
  bool someFailed_ = false;
};

}  // namespace quorbel
