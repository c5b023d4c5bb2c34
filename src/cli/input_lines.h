#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace quorbel {

// A line is kept up to this many bytes and the rest of it dropped as it is
// read: far more than any number's text and its echo need, so that a line
// of any length is refused as its first bytes are, in flat memory.
inline constexpr std::size_t kLongestKeptLine = 4096;

// Standard input line by line, each line as soon as it has arrived. Waiting
// stops at an interrupt, even one that comes just before the wait. Every
// byte is looked at once, so a long line costs no more than many short ones.
class InputLines {
 public:
  // closed: standard input was closed when the program started.
  explicit InputLines(bool closed = false);

  // The next line without its line end, at most kLongestKeptLine bytes of
  // it; nothing at the end of input, after an interrupt or when standard
  // input cannot be read.
  std::optional<std::string> Next();
  // Whether Next() would return without waiting.
  bool Ready() const { return ended_ || lineEnd_ != std::string::npos; }
  // Why standard input could not be read, as the system says it, or "".
  const std::string& Failure() const { return failure_; }

 private:
  std::optional<std::string> TakeLine();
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
