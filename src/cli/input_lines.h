#pragma once

#include <optional>
#include <string>

namespace quorbel {

// Standard input line by line, each line as soon as it has arrived. Waiting
// stops at an interrupt, even one that comes just before the wait.
class InputLines {
 public:
  // The next line without its line end; nothing at the end of input or after an interrupt.
  std::optional<std::string> Next();
  // Whether Next() would return without waiting.
  bool Ready() const { return ended_ || buffer_.find('\n') != std::string::npos; }

 private:
  std::optional<std::string> TakeLine();
  bool Fill();  // false at the end of input or after an interrupt

  std::string buffer_;
  bool ended_ = false;
};

}  // namespace quorbel
