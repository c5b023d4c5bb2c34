#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "cli/line_reader.h"

namespace quorbel {

// Standard input line by line, each line as soon as it has arrived. Waiting
// stops at an interrupt, even one that comes just before the wait. Every
// byte is looked at once, so a long line costs no more than many short ones.
class InputLines final : public LineReader {
 public:
  // closed: standard input was closed when the program started.
  explicit InputLines(bool closed = false);

  std::optional<InputLine> Next() override;
  bool Ready() const override { return ended_ || lineEnd_ != std::string::npos; }
  const std::string& Failure() const override { return failure_; }

 private:
  std::optional<InputLine> TakeLine();
  // Looks for the current line's end in the bytes not yet looked at; drops
  // what passes the kept length.
  void FindLineEnd();
  bool Fill();  // false at the end of input, after an interrupt or a failure

  bool closed_;
  std::string buffer_;                       // read and not yet taken, from begin_ on
  std::size_t begin_ = 0;                    // where the current line starts in buffer_
  std::size_t searched_ = 0;                 // buffer_ is looked at for a line end up to here
  std::size_t lineEnd_ = std::string::npos;  // the current line's end in buffer_, once found
  bool cut_ = false;                         // the current line passed the kept length
  bool ended_ = false;
  std::string failure_;
};

}  // namespace quorbel
