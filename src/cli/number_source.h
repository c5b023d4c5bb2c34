#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/line_pipeline.h"
#include "cli/line_reader.h"
#include "cli/progress_meter.h"

namespace quorbel {

// The numbers of a --report run: those given as arguments, each one number
// whatever it holds, or else the blank-separated words of standard input's
// lines, blank lines skipped. Nothing waits for a line to decide about the
// numbers before it, so each report can come before the next line arrives.
// A terminal's lines are read with line editing and a history.
class NumberSource {
 public:
  // inputClosed: standard input was closed when the program started.
  // progress, when given, is told of every wait for input.
  NumberSource(const std::vector<std::string>& arguments, bool inputClosed, ProgressMeter* progress);

  std::optional<std::string> Next();
  // Whether Next() would return without waiting.
  bool Ready();
  // Whether the reports go under headings: for several arguments, and for
  // standard input, which may always bring another number.
  bool Headed() const { return arguments_.size() != 1; }
  // Whether standard input is a terminal: the numbers come as someone types them.
  bool Typed() const { return typed_; }
  // Why standard input could not be read, as the system says it, or "".
  const std::string& Failure() const;
  LineSource Lines();

 private:
  // Takes the next line with a number on it into words_, waiting for it
  // only when wait is set; false when there is none.
  bool ReadWords(bool wait);

  const std::vector<std::string>& arguments_;
  std::size_t given_ = 0;
  bool typed_ = false;
  std::unique_ptr<LineReader> reader_;  // only without arguments
  ProgressMeter* progress_;
  std::deque<std::string> words_;  // of the line read, not yet handed on
};

}  // namespace quorbel
