#pragma once

#include <optional>
#include <string>

namespace quorbel {

// Standard input line by line, each line as soon as it has arrived. Waiting
// stops at an interrupt, even one that comes just before the wait.
class InputLines {
 public:
  // closed: standard input was closed when the program started.
  explicit InputLines(bool closed = false);

  // The next line without its line end; nothing at the end of input, after
  // an interrupt or when standard input cannot be read.
  std::optional<std::string> Next();
  // Whether Next() would return without waiting.
  bool Ready() const { return ended_ || buffer_.find('\n') != std::string::npos; }
  // Why standard input could not be read, as the system says it, or "".
  const std::string& Failure() const { return failure_; }

 private:
  std::optional<std::string> TakeLine();
  bool Fill();  // false at the end of input, after an interrupt or a failure

  bool closed_;
  std::string buffer_;
  bool ended_ = false;
  std::string failure_;
};

}  // namespace quorbel
