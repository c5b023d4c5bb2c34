#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "cli/line_reader.h"

namespace quorbel {

struct ReadlineCalls;

// Lines typed at a terminal, with line editing and a history of the lines
// typed since the program started, through GNU readline. The library is
// loaded only when such a reader is opened, so that a run on a pipe or on
// its arguments starts without it. Waiting stops at an interrupt, which
// leaves the terminal as it was.
class TerminalLines final : public LineReader {
 public:
  // A reader of standard input that echoes what is typed on echoFile (a
  // terminal); nothing when the library cannot be loaded.
  static std::unique_ptr<TerminalLines> Open(int echoFile);
  ~TerminalLines() override;

  std::optional<InputLine> Next() override;
  bool Ready() const override { return false; }
  const std::string& Failure() const override { return failure_; }

 private:
  TerminalLines(std::unique_ptr<ReadlineCalls> calls, std::FILE* echo);
  static void LineTyped(char* line);

  std::unique_ptr<ReadlineCalls> calls_;
  std::FILE* echo_;
  bool ended_ = false;
  std::string failure_;
  std::optional<std::string> typed_;  // the line the last key ended
  bool lineEnded_ = false;
};

}  // namespace quorbel
